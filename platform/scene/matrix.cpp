/*
 * Builds, inverts, chains and decomposes 2D affine matrices. compose and decompose undo each
 * other: both tie position to the pivot's image, so the pivot stays fixed while scale, rotation
 * and skew act around it, and decompose yields a rotation when the axes are perpendicular and a
 * skew otherwise.
 */
#include "platform/scene/matrix.hpp"

#include <cmath>
#include <numbers>

namespace lks::scene {

Matrix Matrix::compose(const TransformParts& p) {
  Matrix m;
  m.a = std::cos(p.rotation + p.skew.y) * p.scale.x;
  m.b = std::sin(p.rotation + p.skew.y) * p.scale.x;
  m.c = -std::sin(p.rotation - p.skew.x) * p.scale.y;
  m.d = std::cos(p.rotation - p.skew.x) * p.scale.y;
  // Subtracting the pivot's transformed offset puts the pivot on position: pivot (10, 0), scale 2,
  // no rotation gives tx = position.x - 20.
  m.tx = p.position.x - (p.pivot.x * m.a + p.pivot.y * m.c);
  m.ty = p.position.y - (p.pivot.x * m.b + p.pivot.y * m.d);
  return m;
}

Point Matrix::applyInverse(Point p) const {
  const float det = determinant();
  // A degenerate matrix has no inverse; the origin is returned instead.
  if (det == 0) return {};
  const float x = p.x - tx, y = p.y - ty;
  return {(d * x - c * y) / det, (a * y - b * x) / det};
}

Matrix& Matrix::prepend(const Matrix& m) {
  const Matrix self = *this;
  a = m.a * self.a + m.c * self.b;
  b = m.b * self.a + m.d * self.b;
  c = m.a * self.c + m.c * self.d;
  d = m.b * self.c + m.d * self.d;
  tx = m.a * self.tx + m.c * self.ty + m.tx;
  ty = m.b * self.tx + m.d * self.ty + m.ty;
  return *this;
}

Matrix Matrix::inverted() const {
  const float det = determinant();
  if (det == 0) return {};
  Matrix m;
  m.a = d / det;
  m.b = -b / det;
  m.c = -c / det;
  m.d = a / det;
  m.tx = (c * ty - d * tx) / det;
  m.ty = (b * tx - a * ty) / det;
  return m;
}

TransformParts Matrix::decompose(Point pivot) const {
  constexpr float kTolerance = 0.00001f;
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  TransformParts parts;
  // skewX is the turn of the y axis, skewY that of the x axis; a pure rotation r gives skewX = -r
  // and skewY = r, so their sum is 0 (or a full turn after wrapping).
  const float skewX = -std::atan2(-c, d);
  const float skewY = std::atan2(b, a);
  const float delta = std::abs(skewX + skewY);
  if (delta < kTolerance || std::abs(kTurn - delta) < kTolerance) {
    parts.rotation = skewY;
  } else {
    parts.skew = {skewX, skewY};
  }
  // Scales are column lengths and never negative, so a mirror shows up as skew: scale.x = -1 gives
  // a = -1, skewY = pi, skewX = 0, delta pi, hence skew (0, pi).
  parts.scale = {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)};
  parts.pivot = pivot;
  // The inverse of compose's pivot offset, so composing these parts gives this matrix back.
  parts.position = {tx + (pivot.x * a + pivot.y * c), ty + (pivot.x * b + pivot.y * d)};
  return parts;
}

}  // namespace lks::scene
