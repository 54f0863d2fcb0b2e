#pragma once

#include <array>
#include <vector>

#include "platform/scene/filter.hpp"

namespace lks::scene {

// Transforms each colour by a 5 x 4 matrix: rows give red, green, blue and alpha from (r, g, b, a, 1),
// the last column being an offset in 0..1 units. Works on straight colours.
class ColorMatrixFilter : public Filter {
 public:
  using Matrix5x4 = std::array<float, 20>;

  ColorMatrixFilter();

  void setMatrix(const Matrix5x4& matrix);
  const Matrix5x4& matrix() const { return matrix_; }
  void reset();
  // Scales red, green and blue by `amount`; with `multiply` on top of the current matrix.
  void brightness(float amount, bool multiply = false);
  // How much of the transformed colour is shown, 0 (none) to 1.
  void setAlpha(float alpha);

 private:
  void apply(const Matrix5x4& matrix, bool multiply);

  Matrix5x4 matrix_;
  std::vector<float>& uniformMatrix_;
};

}  // namespace lks::scene
