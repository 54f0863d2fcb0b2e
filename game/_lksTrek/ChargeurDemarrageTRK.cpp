/*
 * Fetches a fixed list of start-up files over HTTP, all requests started together, into one
 * library keyed by name. The shared Etat counts the requests still outstanding. When the last one
 * ends, the library is handed to the callback a single time.
 */
#include "game/_lksTrek/ChargeurDemarrageTRK.hpp"

#include <utility>

#include "platform/system/console.hpp"
#include "platform/system/guard.hpp"
#include "platform/system/http.hpp"

namespace lks {

const std::vector<ChargeurDemarrageTRK::Entree>& ChargeurDemarrageTRK::liste() {
  // Built on the first call only, with fourteen entries: six shaders, seven effect pictures and
  // the shadow.
  static const std::vector<Entree> entrees = [] {
    std::vector<Entree> liste;
    for (const char* shader : {"lumiere.frag", "test.frag", "eau.frag", "camouflage.frag", "transparence.frag",
                               "flammes.frag"}) {
      liste.push_back({shader, std::string("shaders/") + shader});
    }
    for (const char* effet : {"ecume", "distorsion", "distorsion2", "masque-camouflage", "particule-camouflage",
                              "trainee_ligne", "trainee_bout"}) {
      liste.push_back({effet, std::string("effets/") + effet + ".png"});
    }
    liste.push_back({"ombre", "ombre.png"});
    return liste;
  }();
  return entrees;
}

ChargeurDemarrageTRK::ChargeurDemarrageTRK(const std::string& dossierRessources, Fin fin)
    : etat_(std::make_shared<Etat>()) {
  etat_->fin = std::move(fin);
  etat_->restants = liste().size();
  // The callbacks hold only a weak pointer. If the loader is destroyed, its pending answers do
  // nothing and fin is never called.
  const std::weak_ptr<Etat> faible = etat_;
  for (const auto& entree : liste()) {
    const std::string url = dossierRessources + entree.chemin;
    // The address is recorded before the request, so a failed fetch still leaves an entry with its
    // URL and empty data.
    etat_->bibliotheque[entree.nom].url = url;
    platform::httpGet(url, [faible, nom = entree.nom, url](const platform::HttpResponse& reponse) {
      platform::guarded("ressources de démarrage", [&] {
        const auto etat = faible.lock();
        if (!etat) return;
        if (reponse.ok()) {
          etat->bibliotheque[nom].donnees = reponse.body;
        } else {
          platform::logError("Ressource de démarrage non chargée : " + url + " (" + std::to_string(reponse.status) +
                             (reponse.error.empty() ? "" : " " + reponse.error) + ")");
        }
        // std::exchange empties fin before calling it, so it cannot run twice; the library is
        // moved into it.
        if (--etat->restants == 0) std::exchange(etat->fin, nullptr)(std::move(etat->bibliotheque));
      });
    });
  }
}

}  // namespace lks
