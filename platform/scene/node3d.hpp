#pragma once

#include "platform/scene/container.hpp"
#include "platform/scene/mat4.hpp"
#include "platform/scene/sprite.hpp"

namespace lks::scene {

// T(position) * R(euler) * S(scale), R turning about z first, then x, then y. A sprite lies flat on
// the ground with euler.x = pi/2; euler.z then turns it on the ground like a 2D rotation seen from
// above, euler.y turns it about the vertical axis after it lay down.
Mat4 compose3d(const Point3d& position, const Point3d& euler, const Point3d& scale);

// A node placed in 3D below a perspective camera; its 2D transform applies within its own plane.
template <typename Base>
class With3d : public Base {
 public:
  using Base::Base;

  Point3d position3d;  // x, height (downwards positive, as screen y), depth
  Point3d euler;
  Point3d scale3d{1, 1, 1};

 protected:
  bool localProjection(const Matrix& local2d, Mat4& out) const override {
    out = compose3d(position3d, euler, scale3d) * Mat4::fromMatrix(local2d);
    return true;
  }
};

using Container3d = With3d<Container>;
using Sprite3d = With3d<Sprite>;

}  // namespace lks::scene
