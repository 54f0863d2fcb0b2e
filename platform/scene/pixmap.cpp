#include "platform/scene/pixmap.hpp"

#include <algorithm>

namespace lks::scene {

Pixmap Pixmap::fromStraight(int width, int height, const std::uint8_t* rgba) {
  Pixmap out(width, height);
  for (std::size_t i = 0; i < out.pixels.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    for (int k = 0; k < 3; ++k) out.pixels[i + k] = static_cast<std::uint8_t>((rgba[i + k] * a + 127) / 255);
    out.pixels[i + 3] = static_cast<std::uint8_t>(a);
  }
  return out;
}

std::vector<std::uint8_t> Pixmap::toStraight() const {
  std::vector<std::uint8_t> out(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    const unsigned a = pixels[i + 3];
    for (int k = 0; k < 3; ++k) {
      out[i + k] = a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (pixels[i + k] * 255 + a / 2) / a));
    }
    out[i + 3] = static_cast<std::uint8_t>(a);
  }
  return out;
}

}  // namespace lks::scene
