#pragma once

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace lks {

class MobileTRK;

// Where an upright element or a ground point is drawn, relative to the screen centre.
struct PointEcran {
  double u = 0;  // to the right
  double v = 0;  // downwards
  double echelle = 1;
};

// The camera over the tilted ground: the point it follows, its pull-back for the zoom, the top-down
// mode of the editor, a decaying offset for recoils, and the shake of the world container. The
// projection here is the one the perspective camera of the scene draws with.
class CameraTRK {
 public:
  static constexpr double ANGLE_CAMERA = std::numbers::pi - std::numbers::pi / 4;
  static constexpr double FOCUS_CAMERA = 1600;
  static constexpr double PROFONDEUR_MIN = 10;
  static constexpr double PROFONDEUR_MAX = 10000;
  static constexpr double SIN_ANGLE_CAMERA = std::numbers::sqrt2 / 2;
  static constexpr double COS_ANGLE_CAMERA = -std::numbers::sqrt2 / 2;
  static constexpr double COTAN_ANGLE_CAMERA = -1;
  // Below this change of the followed point the static mobiles keep their placement.
  static constexpr double SEUIL_DEPLACEMENT = 0.2;

  MobileTRK* cible = nullptr;
  double posX = 0, posY = 0;
  double effetDecalageX = 0, effetDecalageY = 0;
  double vitesseDecalage = 0;
  double enPauseJusqua = 0;
  double eloignement = 0;  // pull-back from the zoom: f (1 - zoom) / zoom
  bool modeAerien = false;

  // Follows the mobile, jumping to its server position seen from 100 units above it.
  void defCible(MobileTRK* mobile);
  void pausePendant(double maintenant, double duree) { enPauseJusqua = maintenant + duree; }

  // A ground point relative to the screen centre; none when it lies behind the eye or beyond the
  // horizon (it is then not drawn).
  std::optional<PointEcran> projeter(double x, double y) const;
  // The ground point under a screen offset from the centre; none above the horizon.
  struct PointSol {
    double x = 0, y = 0;
  };
  std::optional<PointSol> versSol(double u, double v) const;

  // The 3D camera's eye: x, height and depth.
  double positionX() const { return posX; }
  double hauteur() const;
  double profondeur() const;
  double inclinaison() const { return modeAerien ? std::numbers::pi / 2 : ANGLE_CAMERA; }

  // One frame of zoom towards `zoomRequis` (15 % of the way); true when the pull-back changed.
  // A zoom of 0 or less is refused (false).
  bool majZoom(double zoomRequis);
  // One frame of follow; diff returned so the caller knows whether the camera moved.
  struct Suivi {
    double dx = 0, dy = 0;
  };
  Suivi suivre(double cibleX, double cibleY, double delta);

  // Screen shake of the world container.
  void tremblement(double maintenant, double puissance, double duree, double distance, double direction = 0);
  // The container's offset for this frame, or none once no shake runs (put it back at 0, 0).
  struct Decalage {
    double x = 0, y = 0;
  };
  std::optional<Decalage> etapeTremblement(double maintenant);
  bool tremblementEnCours() const { return tremblementEnCours_; }
  // A value in [0, 1) for the shake's jitter.
  std::function<double()> alea;

 private:
  bool tremblementEnCours_ = false;
  bool tremblementDirectionnel_ = false;
  double puissanceTremblement_ = 0;
  double debutTremblement_ = 0;
  double finTremblement_ = 0;
  double distanceTremblement_ = 0;
  double angleTremblement_ = 0;
};

}  // namespace lks
