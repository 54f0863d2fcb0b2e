#pragma once

#include "platform/scene/container.hpp"
#include "platform/scene/mat4.hpp"

namespace lks::scene {

// A perspective camera: its children are 3D nodes seen from `position3d`, turned by `euler` (the tilt
// is euler.x). A point at distance `focus` in front of the eye is drawn at scale 1, centred on the
// camera's 2D origin; only what lies between the near and far planes (distances from the eye) is drawn.
class Camera3d : public Container {
 public:
  Camera3d();

  Point3d position3d;
  Point3d euler;

  void setPlanes(float focus, float near, float far, bool orthographic = false);
  float focus() const { return focus_; }
  float near() const { return near_; }
  float far() const { return far_; }

 protected:
  bool localProjection(const Matrix& local2d, Mat4& out) const override;

 private:
  float focus_ = 400;
  float near_ = 10;
  float far_ = 10000;
  bool orthographic_ = false;
};

}  // namespace lks::scene
