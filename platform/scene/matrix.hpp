#pragma once

#include "platform/scene/geometry.hpp"

namespace lks::scene {

// The parts a 2D matrix decomposes into: position, scale, pivot, rotation, skew (radians).
struct TransformParts {
  Point position;
  Point scale{1, 1};
  Point pivot;
  Point skew;
  float rotation = 0;
};

// 2D affine transform, mapping (x, y) to (a x + c y + tx, b x + d y + ty).
class Matrix {
 public:
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix compose(const TransformParts& parts);

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The point that maps to `p`; a degenerate matrix gives the origin.
  Point applyInverse(Point p) const;
  // this = parent * this: the result maps through this matrix first, then through `parent`.
  Matrix& prepend(const Matrix& parent);
  Matrix inverted() const;
  float determinant() const { return a * d - b * c; }

  // The standard decomposition: a rotation when the axes stay perpendicular, a skew otherwise.
  // The given pivot is kept, and the position is the one that reproduces the matrix with it.
  TransformParts decompose(Point pivot = {}) const;
};

}  // namespace lks::scene
