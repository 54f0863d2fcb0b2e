// The local player seen through a large mobile it walks behind: a hole opens in the mobile's picture
// around the player and closes again once the player leaves it.
#include <algorithm>
#include <optional>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "game/graphismes/ShaderTransparencePicto.hpp"

namespace lks {
namespace {

// The local player's feet on the render surface.
std::optional<scene::Point> positionEcranJoueur() {
  const MobileTRK* joueur = MobileTRK::joueurPrincipal;
  if (!joueur || !joueur->mondeEnCours) return std::nullopt;
  return scene::Point{joueur->position.x + static_cast<float>(joueur->mondeEnCours->largeur() / 2),
                      joueur->position.y + static_cast<float>(joueur->mondeEnCours->hauteur() / 2)};
}

}  // namespace

void MobileTRK::boucleTransparence(double temps) {
  const auto joueur = positionEcranJoueur();
  if (!joueur) return;
  const scene::Rectangle b = getBounds();
  const bool pres = joueur->x >= b.x - DEMI_LARGEUR_TROU_PICTO && joueur->x <= b.x + b.width + DEMI_LARGEUR_TROU_PICTO &&
                    joueur->y >= b.y - DEMI_HAUTEUR_TROU_PICTO && joueur->y <= b.y + b.height + DEMI_HAUTEUR_TROU_PICTO;
  const bool derriere = joueurPrincipal->positionVirtuelle.y <= positionVirtuelle.y;
  if (!pres || !derriere) {
    if (!filtreTransparence) return;
    if (filtreTransparence->demandeDestruction()) {
      std::erase(filters, filtreTransparence);
      filtreTransparence.reset();
      return;
    }
    filtreTransparence->debuterFondu(temps, false);
    filtreTransparence->boucle(temps);
    return;
  }
  if (!filtreTransparence) {
    const std::string* programme = LKSTrek::recupRessource("transparence.frag");
    filtreTransparence = std::make_shared<ShaderTransparencePicto>(
        programme ? std::optional<std::string>(*programme) : std::nullopt,
        LKSTrek::recupTextureDistante(ShaderTransparencePicto::CHEMIN_MASQUE), positionEcranJoueur);
    filters.push_back(filtreTransparence);
  }
  filtreTransparence->debuterFondu(temps, true);
  filtreTransparence->boucle(temps);
}

}  // namespace lks
