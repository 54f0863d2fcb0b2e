/*
 * Downloads the binary data file over HTTP and feeds its bytes to the protocol dispatcher as one
 * message, taking the first 16 bits as the code. A shared pointer to the step, dropped with it,
 * lets the reply tell whether the step still exists. The step is marked finished whatever the
 * reply was.
 */
#include "game/interfaces/ModuleChargementDonneBinaire.hpp"

#include <cstdint>
#include <span>

#include "game/_lksTrek/ConfigTRK.hpp"
#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "platform/system/console.hpp"
#include "platform/system/guard.hpp"
#include "platform/system/http.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {

ModuleChargementDonneBinaire::ModuleChargementDonneBinaire(ProtoMZelk& protocole)
    : protocole_(protocole), vivant_(std::make_shared<ModuleChargementDonneBinaire*>(this)) {}

std::string ModuleChargementDonneBinaire::adresseDonnees() {
  return ConfigTRK::RESSOURCE + "data.bin?v" + ConfigTRK::VERSION;
}

void ModuleChargementDonneBinaire::depart() {
  InterfaceChargementTRK::defTexte("Getting binaires...");
  const std::string adresse = adresseDonnees();
  // Only a weak pointer is captured, so a reply that arrives after the step is gone does nothing.
  platform::httpGet(adresse, [vivant = std::weak_ptr(vivant_), adresse](const platform::HttpResponse& reponse) {
    const auto module = vivant.lock();
    if (!module) return;
    ModuleChargementDonneBinaire& etape = **module;
    // An empty body counts as a failure, because there would be no code to read.
    if (reponse.ok() && !reponse.body.empty()) {
      // A failing message is reported and dropped as the connection does with the server's.
      platform::guarded("données binaires", [&] {
        MsgZelk message(std::span(reinterpret_cast<const std::uint8_t*>(reponse.body.data()), reponse.body.size()));
        // The first 16 bits are the message code; the dispatcher reads the rest of the body as
        // that message's content.
        const auto code = message.l16();
        etape.protocole_.receptionMessage(code, message);
      });
    } else {
      platform::logError("Données binaires indisponibles : " + adresse + " (" + std::to_string(reponse.status) +
                         (reponse.error.empty() ? "" : ", " + reponse.error) + ")");
    }
    // Set on success, on failure and after a failing message, so the loading screen always moves
    // past this step.
    etape.estTermine = true;
  });
}

}  // namespace lks
