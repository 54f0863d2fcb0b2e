#pragma once

#include <memory>

#include "platform/scene/node3d.hpp"
#include "platform/scene/sprite.hpp"

namespace lks {

class ClipAnim;

// The arrow at the edge of the screen that points toward a far objective.
class FlecheEcran : public scene::Sprite {
 public:
  static constexpr double RAPPROCHEMENT = 0.1;  // of the remaining gap per 60 Hz frame

  FlecheEcran();
  // Moves toward the point at `rayon` from the screen's centre in the direction `angle`, kept on the
  // screen, and turns to that angle.
  void suivre(double angle, double rayon, double delta);
};

// The arrow on the ground next to a near objective: a clip of the effects, laid flat on the ground.
class FlecheAplat : public scene::Sprite3d {
 public:
  static constexpr int CODE_FX = 72;

  FlecheAplat();
  ~FlecheAplat() override;
  void placer(double x, double y);
  void boucle(double temps);

 private:
  ClipAnim* clip_ = nullptr;
};

}  // namespace lks
