#pragma once

#include <array>

#include "platform/scene/matrix.hpp"

namespace lks::scene {

// Homogeneous coordinates of a point after a projective transform; the drawn point is (x, y) / w.
struct Vec4 {
  float x = 0, y = 0, z = 0, w = 1;
};

// 4x4 matrix, column-major as GL expects: m[column * 4 + row].
class Mat4 {
 public:
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 fromMatrix(const Matrix& affine);
  float& at(int row, int column) { return m[column * 4 + row]; }
  float at(int row, int column) const { return m[column * 4 + row]; }

  Vec4 apply(float x, float y, float z = 0) const {
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14], m[3] * x + m[7] * y + m[11] * z + m[15]};
  }
  // this = parent * this.
  Mat4& prepend(const Mat4& parent);
  Mat4 operator*(const Mat4& right) const;

  // The point of the plane z = 0 of the local space that is drawn at (x, y); false when that
  // point lies behind the eye or the plane is seen edge-on.
  bool unprojectOnPlane(Point drawn, Point& local) const;
};

}  // namespace lks::scene
