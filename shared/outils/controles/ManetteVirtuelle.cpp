/*
 * Drives the touch pad: the touch calls record the finger's offset from the pad's centre, and
 * boucle, once per frame, turns that offset into the reported angle and force and eases the stick
 * sprite towards it.
 */
#include "shared/outils/controles/ManetteVirtuelle.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/sprite.hpp"

namespace lks {
namespace {

// Fractions of the remaining gap the stick covers each frame: quickly towards the finger, slowly
// back to the centre.
constexpr double kEasingVersLeDoigt = 0.3;
constexpr double kEasingRetour = 0.1;

}  // namespace

ManetteVirtuelle::ManetteVirtuelle(double rayon, std::shared_ptr<scene::Texture> fond,
                                   std::shared_ptr<scene::Texture> stick, Deplacement deplacement)
    : rayon(rayon), retourDeplacement(std::move(deplacement)) {
  clipFond = &addChild(std::make_unique<scene::Sprite>(std::move(fond)));
  // Centred anchors put both sprites' middles at the pad's origin, so a stick position of 0, 0
  // sits in the ring's centre.
  clipFond->anchor.set(0.5F, 0.5F);
  clipStick = &addChild(std::make_unique<scene::Sprite>(std::move(stick)));
  clipStick->anchor.set(0.5F, 0.5F);
  activer();
}

ManetteVirtuelle& ManetteVirtuelle::defAngleMort(double interieur, double exterieur, double direction) {
  angleMortInterieur = interieur;
  angleMortExterieur = exterieur;
  angleMortDirection = direction;
  return *this;
}

void ManetteVirtuelle::activer(bool oui) {
  estActif = oui;
  if (!oui) finToucher();
}

bool ManetteVirtuelle::debutToucher(double x, double y) {
  if (!estActif || deplacementEnCours) return false;
  const double dx = x - position.x, dy = y - position.y;
  // The ring's picture is the pad; before it has arrived, the stick's reach.
  const double portee = std::max(rayon, static_cast<double>(clipFond->width()) / 2);
  if (std::hypot(dx, dy) > portee) return false;
  deplacementEnCours = true;
  mouseX = dx;
  mouseY = dy;
  return true;
}

void ManetteVirtuelle::deplacerToucher(double x, double y) {
  if (!deplacementEnCours) return;
  mouseX = x - position.x;
  mouseY = y - position.y;
}

void ManetteVirtuelle::finToucher() {
  deplacementEnCours = false;
  mouseX = mouseY = 0;
}

void ManetteVirtuelle::boucle() {
  if (!estActif) return;
  // With a radius of 50, a finger at 3, 4 gives d = 0.1, below the inner zone, so force 0 though
  // the angle is still reported. At 30, 40 d is 1, past the outer zone, so force 1. Between the
  // zones the force is d itself.
  const double d = std::min(std::hypot(mouseX, mouseY) / rayon, 1.0);
  double force = d;
  if (d < angleMortInterieur) force = 0;
  if (d > angleMortExterieur) force = 1;
  if (d > 0) {
    const double angle = std::atan2(mouseY, mouseX);
    posCibleX = std::cos(angle) * d * rayon;
    posCibleY = std::sin(angle) * d * rayon;
    vitesseDeplacement = kEasingVersLeDoigt;
    if (retourDeplacement) retourDeplacement(angle, force);
  } else {
    posCibleX = posCibleY = 0;
    vitesseDeplacement = kEasingRetour;
    if (retourDeplacement) retourDeplacement(0, 0);
  }
  clipStick->position.x += static_cast<float>(vitesseDeplacement * (posCibleX - clipStick->position.x));
  clipStick->position.y += static_cast<float>(vitesseDeplacement * (posCibleY - clipStick->position.y));
}

}  // namespace lks
