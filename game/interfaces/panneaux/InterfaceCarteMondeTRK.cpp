/*
 * Shows the world map on demand, but holds off placing it on screen until its picture has loaded.
 * afficher and the picture's load callback each show the map only when both demandee_ and
 * imageArrivee_ hold, so whichever comes second shows it; fermer clears demandee_.
 */
#include "game/interfaces/panneaux/InterfaceCarteMondeTRK.hpp"

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "platform/system/console.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {

void InterfaceCarteMondeTRK::initialisationPaquets(ProtoMZelk& protocole) {
  protocole.ajouterPaquet(ProtoTRK::C_AFFICHER_CARTE_MONDE, [](MsgZelk&) { afficher(); });
}

InterfaceCarteMondeTRK::InterfaceCarteMondeTRK() {
  conteneur_.centrerAuto(0.5, "calc(50% - 15px)");
  carte_ = &conteneur_.creer<I_Image>(LKSTrek::recupImageDistance("interface/MAP_pinned.jpg"));
  carte_->image.setStyle("max-width", "90vw");
  carte_->image.setStyle("max-height", "85vh");
  carte_->image.setStyle("object-fit", "contain");
  carte_->activerSouris();
  carte_->rendreCliquable([](dom::Event&) { fermer(); });
  carte_->finChargement([this] {
    imageArrivee_ = true;
    if (demandee_) montrer();
  });
  // On a failed load imageArrivee_ stays false, so the map is never shown and each request only
  // waits.
  carte_->erreurChargement([] { platform::logError("Carte du monde : image introuvable, carte non affichée."); });
  conteneur_.ajouterElement(*carte_);
}

void InterfaceCarteMondeTRK::afficher() {
  if (!instance_) instance_.reset(new InterfaceCarteMondeTRK());
  instance_->demandee_ = true;
  if (instance_->imageArrivee_) instance_->montrer();
}

void InterfaceCarteMondeTRK::montrer() { LKSTrek::ajouterInterface(conteneur_); }

void InterfaceCarteMondeTRK::fermer() {
  if (!instance_) return;
  // Cleared first so a picture arriving after the close does not bring the map back.
  instance_->demandee_ = false;
  instance_->conteneur_.retirer();
}

}  // namespace lks
