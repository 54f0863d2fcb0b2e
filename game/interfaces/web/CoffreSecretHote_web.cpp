// The host's secret-store commands, through the bridge it injects into the page.
#include <emscripten/val.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "game/interfaces/CoffreSecretTRK.hpp"
#include "platform/net/host_bridge.hpp"
#include "platform/system/console.hpp"
#include "platform/system/web/js_callback.hpp"

using emscripten::val;

namespace lks {
namespace {

// One command under way: its two promise callbacks stay alive until one of them has run.
struct Appel {
  std::unique_ptr<platform::web::JsCallback> reussite;
  std::unique_ptr<platform::web::JsCallback> echec;
};

// The map is a function-local static, so it exists on first use whatever the static initialisation
// order. Each entry, keyed by call id, keeps that call's two callbacks alive until one of them
// runs.
std::map<int, Appel>& appelsEnCours() {
  static std::map<int, Appel> appels;
  return appels;
}

// Calls `fin` with the command's result, or with nothing after a refusal (written to the console).
void invoquer(const std::string& commande, const nlohmann::json& arguments, std::function<void(std::optional<val>)> fin) {
  // When there is no host bridge, the completion runs at once with nothing, so the caller always
  // gets an answer.
  if (!platform::HostBridge::available()) {
    fin(std::nullopt);
    return;
  }
  // Ids start at 1 and only grow, so a pending call's id is not handed out again to a later call.
  static int prochain = 1;
  const int id = prochain++;
  // The completion is shared because both callbacks need it and only one of them will run.
  auto finPartagee = std::make_shared<std::function<void(std::optional<val>)>>(std::move(fin));
  Appel& appel = appelsEnCours()[id];
  appel.reussite = std::make_unique<platform::web::JsCallback>([id, finPartagee](val resultat) {
    // The completion is copied out before erase, because erase destroys this JsCallback together
    // with the lambda that holds finPartagee.
    auto fin = *finPartagee;
    appelsEnCours().erase(id);
    fin(resultat);
  });
  appel.echec = std::make_unique<platform::web::JsCallback>([id, commande, finPartagee](val erreur) {
    auto fin = *finPartagee;
    appelsEnCours().erase(id);
    platform::logError("host command " + commande + ": " + val::global("String")(erreur).as<std::string>());
    fin(std::nullopt);
  });
  // The arguments pass through JSON text to become a plain JavaScript object for the bridge's
  // invoke.
  val arguments_js = val::global("JSON").call<val>("parse", arguments.dump());
  val promesse = val::global("window")["lksHost"]["core"].call<val>("invoke", commande, arguments_js);
  promesse.call<val>("then", appel.reussite->function(), appel.echec->function());
}

class CoffreHote : public CoffreSecretTRK {
 public:
  // Any result that is not a string, including a refused call or a missing bridge, is reported to
  // the caller as absent.
  void recup(const std::string& cle, RetourLecture retour) override {
    invoquer("secret_get", {{"key", cle}}, [retour = std::move(retour)](std::optional<val> resultat) {
      if (resultat && resultat->isString()) {
        retour(resultat->as<std::string>());
      } else {
        retour(std::nullopt);
      }
    });
  }
  void enregistrer(const std::string& cle, const std::string& valeur) override {
    // Store and delete ignore the outcome, so a failure only shows up as a console error.
    invoquer("secret_store", {{"key", cle}, {"value", valeur}}, [](std::optional<val>) {});
  }
  void supprimer(const std::string& cle) override {
    invoquer("secret_delete", {{"key", cle}}, [](std::optional<val>) {});
  }
};

}  // namespace

std::unique_ptr<CoffreSecretTRK> CoffreSecretTRK::coffreHote() { return std::make_unique<CoffreHote>(); }

}  // namespace lks
