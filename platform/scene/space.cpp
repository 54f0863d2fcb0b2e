/*
 * Builds child spaces: a space stays affine until it is combined with a 4x4 transform, and after
 * that every product is projective. Points map forward with a perspective divide, and back either
 * by inverting the affine matrix or by unprojecting onto the plane z = 0.
 */
#include "platform/scene/space.hpp"

namespace lks::scene {

Space Space::then(const Matrix& local) const {
  Space out;
  if (projective_) {
    out.projective_ = true;
    out.projection_ = projection_ * Mat4::fromMatrix(local);
  } else {
    out.affine_ = local;
    out.affine_.prepend(affine_);
  }
  return out;
}

Space Space::then(const Mat4& local) const {
  Space out;
  out.projective_ = true;
  out.projection_ = (projective_ ? projection_ : Mat4::fromMatrix(affine_)) * local;
  return out;
}

bool Space::drawnAt(float x, float y, Point& out) const {
  const Vec4 v = map(x, y);
  // A w at or below zero means the point is at or behind the eye, where the divide would flip it
  // or blow up.
  if (v.w <= 0) return false;
  out = {v.x / v.w, v.y / v.w};
  return true;
}

bool Space::localOf(Point p, Point& out) const {
  if (!projective_) {
    if (affine_.determinant() == 0) return false;
    out = affine_.applyInverse(p);
    return true;
  }
  return projection_.unprojectOnPlane(p, out);
}

}  // namespace lks::scene
