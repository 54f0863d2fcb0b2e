/*
 * Turns effect codes into groups of small effects. The burst spreads temporary mobiles, each
 * carrying one particle clip, over a disc. Each clip is held back 30 ms more than the one before,
 * so the particles appear one after another, from 0 to 420 ms.
 */
#include "game/_monde/effets/MoteurFX.hpp"

#include <cmath>
#include <numbers>

#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/MobileFX.hpp"
#include "game/outils/HasardTRK.hpp"
#include "platform/system/console.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace lks {

void MoteurEffetSpeciauxTRK::afficherEffet(int code, double x, double y, double rayon) {
  if (code == EFFET_ECLATEMENT) {
    eclatement(x, y, rayon);
    return;
  }
  platform::logError("Effet spécial inconnu : " + std::to_string(code));
}

void MoteurEffetSpeciauxTRK::eclatement(double x, double y, double rayon) {
  // Without `alea`, the game's own random source is used.
  const auto tirage = alea ? alea : std::function<double()>(&hasardTRK);
  for (int i = 0; i < NOMBRE_PARTICULE; ++i) {
    const double angle = tirage() * 2 * std::numbers::pi;
    // The distance is uniform along the radius, so particles crowd toward the centre.
    const double distance = tirage() * rayon;
    const double echelle = 0.5 + tirage() * 0.5;
    auto porteur = std::make_unique<MobileFX>(monde_.nouvelIdentifiantTemporaire(), x + std::cos(angle) * distance,
                                              y + std::sin(angle) * distance);
    MobileTRK& particule = monde_.ajouterMobile(std::move(porteur));
    ClipAnim* clip = particule.afficherFX(FX_PARTICULE, 0, 0, echelle, echelle, 0, 0);
    // When the clip cannot be shown, this mobile is removed and no more particles are made; those
    // already made remain.
    if (!clip) {
      monde_.supprimerMobile(particule);
      return;
    }
    clip->pausePendant(DELAI_PARTICULE * i, true);
  }
}

}  // namespace lks
