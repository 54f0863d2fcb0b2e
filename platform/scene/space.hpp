#pragma once

#include "platform/scene/mat4.hpp"
#include "platform/scene/matrix.hpp"

namespace lks::scene {

// Where a node's local coordinates are drawn: a 2D affine transform, or, below a perspective camera,
// a projective one. Kept affine as long as possible, since nearly everything is 2D.
class Space {
 public:
  Space() = default;
  explicit Space(const Matrix& affine) : affine_(affine) {}

  bool projective() const { return projective_; }
  const Matrix& affine() const { return affine_; }
  const Mat4& projection() const { return projection_; }

  // The space of a child with the given local transform.
  Space then(const Matrix& local) const;
  Space then(const Mat4& local) const;

  Vec4 map(float x, float y) const {
    if (!projective_) return {affine_.a * x + affine_.c * y + affine_.tx, affine_.b * x + affine_.d * y + affine_.ty, 0, 1};
    return projection_.apply(x, y);
  }
  // Where (x, y) is drawn; false when it lies behind the eye.
  bool drawnAt(float x, float y, Point& out) const;
  // The local point drawn at `p` (on the plane z = 0 below a camera); false when there is none.
  bool localOf(Point p, Point& out) const;

 private:
  bool projective_ = false;
  Matrix affine_;
  Mat4 projection_;
};

}  // namespace lks::scene
