/*
 * Holds the camera's followed point, pull-back, shake and recoil offset. projeter maps a ground
 * point to a screen offset, either for the 45-degree view or for the top-down view, and versSol is
 * its exact inverse. Each frame, majZoom eases the pull-back and suivre moves towards the target
 * while decaying the recoil offset. tremblement starts a shake that etapeTremblement then samples
 * until it ends.
 */
#include "game/_monde/CameraTRK.hpp"

#include "game/_monde/_mobile/MobileTRK.hpp"
#include "game/outils/HasardTRK.hpp"
#include "shared/outils/affichage/animation/Mouvement.hpp"

namespace lks {
namespace {

constexpr double kF = CameraTRK::FOCUS_CAMERA;

}  // namespace

void CameraTRK::defCible(MobileTRK* mobile) {
  // A null mobile clears the target and leaves the position unchanged.
  cible = mobile;
  if (!mobile) return;
  posX = mobile->positionServeur.x;
  posY = mobile->positionServeur.y - 100;
}

double CameraTRK::hauteur() const { return modeAerien ? eloignement : eloignement * SIN_ANGLE_CAMERA; }

double CameraTRK::profondeur() const { return modeAerien ? posY : posY - eloignement * COS_ANGLE_CAMERA; }

std::optional<PointEcran> CameraTRK::projeter(double x, double y) const {
  // With no zoom pull-back, recul is exactly the focal length.
  const double recul = kF + eloignement;
  const double dx = x - posX, dy = y - posY;
  if (modeAerien) {
    const double echelle = kF / recul;
    // Top-down mode uses one uniform scale. For example, with a pull-back of 0 the scale is 1.
    return PointEcran{dx * echelle, dy * echelle, echelle};
  }
  // The eye looks down at 45 degrees: a point at or behind the eye's plane has no picture.
  const double profondeurVue = recul * std::numbers::sqrt2 - dy;
  if (!(profondeurVue > 0)) return std::nullopt;
  // For example, with recul 1600 and dy 0, the depth is 1600·√2, so v is 0 and the scale is 1.
  const double v = dy * kF / profondeurVue;
  const double echelle = (kF + v) / recul;
  if (!(echelle > 0)) return std::nullopt;
  return PointEcran{dx * echelle, v, echelle};
}

std::optional<CameraTRK::PointSol> CameraTRK::versSol(double u, double v) const {
  const double recul = kF + eloignement;
  if (modeAerien) return PointSol{posX + u * recul / kF, posY + v * recul / kF};
  // With a cotangent of −1, this is f + v. A screen v at or above −f lies on or above the horizon.
  const double denominateur = kF - v * COTAN_ANGLE_CAMERA;
  if (!(denominateur > 0)) return std::nullopt;
  const double k = recul / denominateur;
  // This inverts projeter: dx = u·recul/(f+v) and dy = v·recul·√2/(f+v).
  return PointSol{posX + u * k, posY + v * k * std::numbers::sqrt2};
}

bool CameraTRK::majZoom(double zoomRequis) {
  if (!(zoomRequis > 0)) return false;
  // A zoom of 0.5 wants 1600, a zoom of 1 wants 0, and a zoom of 2 wants −800, which brings the
  // eye closer.
  const double voulu = kF * (1 - zoomRequis) / zoomRequis;
  if (voulu == eloignement) return false;
  eloignement += (voulu - eloignement) * 0.15;
  // The snap lets eloignement reach voulu exactly, so later calls return false.
  if (std::abs(voulu - eloignement) < 0.001) eloignement = voulu;
  return true;
}

CameraTRK::Suivi CameraTRK::suivre(double cibleX, double cibleY, double delta) {
  // The recoil offset loses vitesseDecalage·delta of itself each frame.
  effetDecalageX -= effetDecalageX * vitesseDecalage * delta;
  effetDecalageY -= effetDecalageY * vitesseDecalage * delta;
  const Suivi diff{cibleX + effetDecalageX - posX, cibleY + effetDecalageY - posY};
  // The camera closes 10 % of the gap per unit of delta; the gap is returned before the move.
  posX += diff.dx * 0.1 * delta;
  posY += diff.dy * 0.1 * delta;
  return diff;
}

void CameraTRK::tremblement(double maintenant, double puissance, double duree, double distance, double direction) {
  // A weaker shake is ignored while one runs; an equal or stronger one replaces it and restarts
  // its timing.
  if (tremblementEnCours_ && puissance < puissanceTremblement_) return;
  tremblementEnCours_ = true;
  puissanceTremblement_ = puissance;
  debutTremblement_ = maintenant;
  finTremblement_ = maintenant + duree;
  tremblementDirectionnel_ = distance != 0;
  distanceTremblement_ = distance;
  angleTremblement_ = direction;
}

std::optional<CameraTRK::Decalage> CameraTRK::etapeTremblement(double maintenant) {
  if (!tremblementEnCours_) return std::nullopt;
  // The end is reported once by clearing the flag; later calls return none at once.
  if (maintenant > finTremblement_) {
    tremblementEnCours_ = false;
    return std::nullopt;
  }
  const auto tirage = alea ? alea : hasardTRK;
  // Each axis jitters within [−p/2, p/2) for a draw in [0, 1).
  Decalage decalage{(tirage() - 0.5) * puissanceTremblement_, (tirage() - 0.5) * puissanceTremblement_};
  if (tremblementDirectionnel_) {
    const double duree = finTremblement_ - debutTremblement_;
    // A zero duration counts as finished, which avoids a division by zero.
    const double progression = duree > 0 ? (maintenant - debutTremblement_) / duree : 1;
    // The directional push starts at its full distance and fades as the ease-out advances.
    const double reste = 1 - Mouvement::easeOutExpo(progression, 0, 1, 1);
    decalage.x += std::cos(angleTremblement_) * distanceTremblement_ * reste;
    decalage.y += std::sin(angleTremblement_) * distanceTremblement_ * reste;
  }
  return decalage;
}

}  // namespace lks
