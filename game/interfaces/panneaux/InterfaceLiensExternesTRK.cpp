/*
 * Keeps one link bar, created at (10, 10) on first display and handed to the game's interface each
 * time it is shown. Buttons are built from a picture name and appended to the bar, and only those
 * given a link react to the mouse.
 */
#include "game/interfaces/panneaux/InterfaceLiensExternesTRK.hpp"

#include "game/_lksTrek/LKSTrek.hpp"
#include "shared/interface/UtilHTML.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"

namespace lks {

InterfaceLiensExternesTRK::InterfaceLiensExternesTRK() { barre_.defPosition(10, 10); }

void InterfaceLiensExternesTRK::afficher() {
  if (!instance_) instance_.reset(new InterfaceLiensExternesTRK());
  LKSTrek::ajouterInterface(instance_->barre_);
}

void InterfaceLiensExternesTRK::ajouterBouton(const std::string& image, const std::optional<std::string>& lien) {
  auto& bouton = barre_.creer<I_Image>(LKSTrek::recupImageDistance("interface/bouton-" + image + ".png"));
  if (lien) {
    bouton.activerSouris();
    // The link is copied into the handler, so the caller's optional can go away once the call
    // returns.
    bouton.rendreCliquable([adresse = *lien](dom::Event&) { UtilHTML::ouvrirLien(adresse); });
  }
  barre_.ajouterElement(bouton);
}

}  // namespace lks
