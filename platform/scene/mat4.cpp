/*
 * Implements the 4x4 projective matrix that places nodes in 3D: conversion from a 2D affine
 * matrix, products in column-major storage through at(row, column), and mapping a drawn point back
 * onto a node's z = 0 plane. The unprojection works on the 3x3 homography the matrix reduces to on
 * that plane.
 */
#include "platform/scene/mat4.hpp"

#include <cmath>

namespace lks::scene {

// The affine terms fill rows x and y, with tx, ty in the translation column; the z and w rows keep
// the identity, so z passes through and w stays 1.
Mat4 Mat4::fromMatrix(const Matrix& t) {
  Mat4 r;
  r.at(0, 0) = t.a; r.at(0, 1) = t.c; r.at(0, 3) = t.tx;
  r.at(1, 0) = t.b; r.at(1, 1) = t.d; r.at(1, 3) = t.ty;
  return r;
}

Mat4 Mat4::operator*(const Mat4& right) const {
  Mat4 r;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      // Plain row-by-column product; the left operand acts last when the result is applied to a
      // point.
      for (int k = 0; k < 4; ++k) sum += at(row, k) * right.at(k, col);
      r.at(row, col) = sum;
    }
  }
  return r;
}

Mat4& Mat4::prepend(const Mat4& parent) {
  *this = parent * *this;
  return *this;
}

bool Mat4::unprojectOnPlane(Point drawn, Point& local) const {
  // Restricted to z = 0 the transform is the homography rows (x, y, w) by columns (x, y, 1).
  const double h[3][3] = {{at(0, 0), at(0, 1), at(0, 3)},
                          {at(1, 0), at(1, 1), at(1, 3)},
                          {at(3, 0), at(3, 1), at(3, 3)}};
  // Cofactors arranged as the adjugate, so H^-1 = adj(H) / det; the division by det cancels in x /
  // w and y / w, and det is kept only for the near-zero test.
  const double c00 = h[1][1] * h[2][2] - h[1][2] * h[2][1];
  const double c01 = h[0][2] * h[2][1] - h[0][1] * h[2][2];
  const double c02 = h[0][1] * h[1][2] - h[0][2] * h[1][1];
  const double c10 = h[1][2] * h[2][0] - h[1][0] * h[2][2];
  const double c11 = h[0][0] * h[2][2] - h[0][2] * h[2][0];
  const double c12 = h[0][2] * h[1][0] - h[0][0] * h[1][2];
  const double c20 = h[1][0] * h[2][1] - h[1][1] * h[2][0];
  const double c21 = h[0][1] * h[2][0] - h[0][0] * h[2][1];
  const double c22 = h[0][0] * h[1][1] - h[0][1] * h[1][0];
  const double det = h[0][0] * c00 + h[0][1] * c10 + h[0][2] * c20;
  // A near-singular homography means the plane is seen edge-on, so no single point is drawn there.
  if (std::abs(det) < 1e-12) return false;
  const double x = c00 * drawn.x + c01 * drawn.y + c02;
  const double y = c10 * drawn.x + c11 * drawn.y + c12;
  const double w = c20 * drawn.x + c21 * drawn.y + c22;
  // w near zero means the drawn point corresponds to a point at infinity on the plane.
  if (std::abs(w) < 1e-12) return false;
  local = {static_cast<float>(x / w), static_cast<float>(y / w)};
  // The local point must be drawn in front of the eye, where its own w is positive.
  return apply(local.x, local.y).w > 0;
}

}  // namespace lks::scene
