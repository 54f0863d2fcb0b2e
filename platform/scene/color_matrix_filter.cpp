/*
 * Keeps a 5 x 4 colour matrix and mirrors it into the filter's "m" uniform, which the fragment
 * program applies to each sampled colour. Every change ends in setMatrix, which copies the 20
 * values into the uniform vector held by reference, so the renderer sees them without another
 * setUniform call.
 */
#include "platform/scene/color_matrix_filter.hpp"

#include <algorithm>

namespace lks::scene {
namespace {

// The program divides out alpha, applies the matrix, mixes rgb with the original by uAlpha and
// multiplies by the clamped new alpha again; uAlpha 0 passes the sample through untouched.
const char* kSource = R"(precision mediump float;
varying vec2 vTextureCoord;
uniform sampler2D uSampler;
uniform float m[20];
uniform float uAlpha;
void main(void) {
  vec4 c = texture2D(uSampler, vTextureCoord);
  if (uAlpha == 0.0) {
    gl_FragColor = c;
    return;
  }
  if (c.a > 0.0) c.rgb /= c.a;
  vec4 result;
  result.r = m[0] * c.r + m[1] * c.g + m[2] * c.b + m[3] * c.a + m[4];
  result.g = m[5] * c.r + m[6] * c.g + m[7] * c.b + m[8] * c.a + m[9];
  result.b = m[10] * c.r + m[11] * c.g + m[12] * c.b + m[13] * c.a + m[14];
  result.a = m[15] * c.r + m[16] * c.g + m[17] * c.b + m[18] * c.a + m[19];
  vec3 rgb = mix(c.rgb, result.rgb, uAlpha);
  float a = clamp(result.a, 0.0, 1.0);
  gl_FragColor = vec4(clamp(rgb, 0.0, 1.0) * a, a);
}
)";

constexpr ColorMatrixFilter::Matrix5x4 kIdentity{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

// Creates "m" as a 20-float vector and returns a reference into the filter's uniform storage,
// which stays valid for the filter's life.
std::vector<float>& matrixUniform(Filter& filter) {
  filter.setUniform("m", std::vector<float>(20, 0.0f));
  return std::get<std::vector<float>>(filter.uniform("m"));
}

}  // namespace

// uniformMatrix_ is a reference, so it has to be bound in the initialiser list before setMatrix
// can fill it.
ColorMatrixFilter::ColorMatrixFilter() : Filter("colour matrix", kSource), matrix_(kIdentity), uniformMatrix_(matrixUniform(*this)) {
  setUniform("uAlpha", 1.0f);
  setMatrix(kIdentity);
}

void ColorMatrixFilter::setMatrix(const Matrix5x4& matrix) {
  matrix_ = matrix;
  std::copy(matrix_.begin(), matrix_.end(), uniformMatrix_.begin());
}

void ColorMatrixFilter::reset() { setMatrix(kIdentity); }

void ColorMatrixFilter::brightness(float amount, bool multiply) {
  apply({amount, 0, 0, 0, 0, 0, amount, 0, 0, 0, 0, 0, amount, 0, 0, 0, 0, 0, 1, 0}, multiply);
}

void ColorMatrixFilter::setAlpha(float alpha) { setUniform("uAlpha", alpha); }

void ColorMatrixFilter::apply(const Matrix5x4& m, bool multiply) {
  if (!multiply) {
    setMatrix(m);
    return;
  }
  // Product of the two affine maps: the new one applied after the current one.
  const Matrix5x4& a = m;
  const Matrix5x4& b = matrix_;
  Matrix5x4 r{};
  // Rows compose the 4 x 4 parts as a times b, and the offset column adds a's offset, so the
  // result maps a colour c to a(b(c)); brightness 2 applied with multiply onto brightness 0.5
  // gives a diagonal of 1.
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 5; ++col) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a[row * 5 + k] * b[k * 5 + col];
      if (col == 4) sum += a[row * 5 + 4];
      r[row * 5 + col] = sum;
    }
  }
  setMatrix(r);
}

}  // namespace lks::scene
