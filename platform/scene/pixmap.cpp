/*
 * Converts pixmaps between straight and premultiplied alpha, rounding to nearest, and resizes
 * their storage.
 */
#include "platform/scene/pixmap.hpp"

#include <algorithm>

namespace lks::scene {

Pixmap Pixmap::fromStraight(int width, int height, const std::uint8_t* rgba) {
  Pixmap out(width, height);
  for (std::size_t i = 0; i < out.pixels.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    // Rounded to nearest: channel 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    for (int k = 0; k < 3; ++k) out.pixels[i + k] = static_cast<std::uint8_t>((rgba[i + k] * a + 127) / 255);
    out.pixels[i + 3] = static_cast<std::uint8_t>(a);
  }
  return out;
}

std::vector<std::uint8_t> Pixmap::toStraight() const {
  std::vector<std::uint8_t> out;
  toStraight(out);
  return out;
}

void Pixmap::toStraight(std::vector<std::uint8_t>& out) const {
  out.resize(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    const unsigned a = pixels[i + 3];
    for (int k = 0; k < 3; ++k) {
      // Alpha zero has no colour to recover and gives black; min caps values where a premultiplied
      // channel exceeds its alpha.
      out[i + k] = a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (pixels[i + k] * 255 + a / 2) / a));
    }
    out[i + 3] = static_cast<std::uint8_t>(a);
  }
}

void Pixmap::resize(int w, int h) {
  width = w;
  height = h;
  // Kept bytes keep their old contents and new ones are zero; the pixels are not cleared.
  pixels.resize(static_cast<std::size_t>(w) * h * 4);
}

}  // namespace lks::scene
