/*
 * Builds the model matrix of a 3D-placed node; the rightmost factor acts first, so a point is
 * scaled, turned about z, then x, then y, and finally translated.
 */
#include "platform/scene/node3d.hpp"

#include <cmath>

namespace lks::scene {

Mat4 compose3d(const Point3d& position, const Point3d& euler, const Point3d& scale) {
  const float cx = std::cos(euler.x), sx = std::sin(euler.x);
  const float cy = std::cos(euler.y), sy = std::sin(euler.y);
  const float cz = std::cos(euler.z), sz = std::sin(euler.z);
  Mat4 rx, ry, rz, s, t;
  // Each rotation starts from the identity and changes only the 2x2 block of its two axes.
  rx.at(1, 1) = cx; rx.at(1, 2) = -sx; rx.at(2, 1) = sx; rx.at(2, 2) = cx;
  ry.at(0, 0) = cy; ry.at(0, 2) = sy; ry.at(2, 0) = -sy; ry.at(2, 2) = cy;
  rz.at(0, 0) = cz; rz.at(0, 1) = -sz; rz.at(1, 0) = sz; rz.at(1, 1) = cz;
  s.at(0, 0) = scale.x; s.at(1, 1) = scale.y; s.at(2, 2) = scale.z;
  t.at(0, 3) = position.x; t.at(1, 3) = position.y; t.at(2, 3) = position.z;
  return t * ry * rx * rz * s;
}

}  // namespace lks::scene
