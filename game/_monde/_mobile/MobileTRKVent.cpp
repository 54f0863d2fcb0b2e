// Vegetation mobiles in the wind: a bush sways on its own, bends away from a walker brushing past and
// from the world's pushes, then settles; a canopy breathes.
#include <cmath>
#include <string>

#include "game/_monde/AplatTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "game/outils/HasardTRK.hpp"
#include "shared/outils/Mathematiques.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

constexpr double kSeuilFrolement = 0.08;  // a bush still bending this much is not brushed again
constexpr int kNombreSonBuisson = 3;
constexpr double kVolumeSonBuisson = 0.1;
constexpr double kEcartSonBuisson = 500;
constexpr double kHauteurReference = 50;  // taller mobiles feel a push less, in proportion
constexpr double kRetourSouffle = 0.2;
constexpr double kAmortiSouffle = 0.95;
constexpr double kSouffleMin = 0.001;

// The stronger of two impulses, either way.
void garderPlusFort(double& souffle, double impulsion) {
  if (std::abs(impulsion) > std::abs(souffle)) souffle = impulsion;
}

}  // namespace

void MobileTRK::souffler(double rayon, double puissance) {
  if (mondeEnCours) mondeEnCours->ajouterSouffle(positionVirtuelle.x, positionVirtuelle.y, rayon, puissance);
}

void MobileTRK::boucleVent(double temps) {
  const double x = positionVirtuelle.x;
  const double y = positionVirtuelle.y;
  if (infoCommune.typeVent == InfoCommuneElement::VENT_CANOPEE) {
    if (!creature_) return;
    const double sx = 0.995 + Mathematiques::cosRapide((x * 100 + temps) / 1000) * 0.05;
    creature_->scale.x = static_cast<float>(creature_->scale.x < 0 ? -sx : sx);
    creature_->scale.y = static_cast<float>(0.995 + Mathematiques::sinRapide((y * 100 + temps) / 800) * 0.05);
    creature_->teinter(AplatTRK::teinteCanopee(temps, MondeTRK::couleurCanopee));
    return;
  }
  if (infoCommune.typeVent != InfoCommuneElement::VENT_BUISSON) return;
  if (creature_) creature_->skew.x = static_cast<float>(Mathematiques::cosRapide((temps + (x + y) * 5) / 1000) * 0.05 - 0.025);
  // The picture's own height, whatever the distance scale it is drawn at.
  const double hauteur = getLocalBounds().height;
  const MobileTRK* joueur = joueurPrincipal;
  if (joueur && joueur != this && joueur->enCoursDeDeplacement && hauteur < HAUTEUR_MAX_BUISSON &&
      std::abs(souffleEnCours) < kSeuilFrolement && distanceCarreJoueurPrincipal < DISTANCE_CARRE_FROLEMENT) {
    const double sens = joueur->estVersLaDroite ? -1 : 1;
    garderPlusFort(souffleEnCours, sens * (1 - distanceCarreJoueurPrincipal / DISTANCE_CARRE_FROLEMENT));
    const auto son = indiceAuHasard(kNombreSonBuisson, hasardTRK());
    MoteurSon::jouerEffet("buisson" + std::to_string(son), kVolumeSonBuisson, kEcartSonBuisson);
  }
  if (!mondeEnCours) return;
  for (const InfoSouffle& souffle : mondeEnCours->listeSouffleEnCours()) {
    const double dx = x - souffle.posX;
    const double dy = y - souffle.posY;
    const double distanceCarre = dx * dx + dy * dy;
    if (distanceCarre >= souffle.rayonCarre) continue;
    double p = souffle.puissance;
    if (hauteur > HAUTEUR_MAX_BUISSON) p = std::min(p, p / (hauteur / kHauteurReference));
    if (souffle.posX < x) p = -p;
    garderPlusFort(souffleEnCours, p * (1 - distanceCarre / souffle.rayonCarre));
  }
}

void MobileTRK::amortirSouffle() {
  if (souffleEnCours == 0) return;
  skew.x += static_cast<float>((souffleEnCours - skew.x) * kRetourSouffle);
  souffleEnCours *= kAmortiSouffle;
  if (std::abs(souffleEnCours) < kSouffleMin) {
    souffleEnCours = 0;
    skew.x = 0;
  }
}

}  // namespace lks
