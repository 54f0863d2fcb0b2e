#pragma once

#include <cstdint>
#include <vector>

namespace lks::scene {

// RGBA pixels, 8 bits a channel, rows top to bottom. The renderer keeps colours premultiplied by
// their alpha (blending and filtering are then exact at transparent edges); pictures from outside
// arrive straight and are converted once.
struct Pixmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // premultiplied

  Pixmap() = default;
  Pixmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

  static Pixmap fromStraight(int width, int height, const std::uint8_t* rgba);
  std::vector<std::uint8_t> toStraight() const;
  // The same into `out`, whose storage is kept when the size has not changed.
  void toStraight(std::vector<std::uint8_t>& out) const;
  // Changes the size, keeping the storage when the byte count stays the same.
  void resize(int w, int h);

  std::uint8_t* at(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* at(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

}  // namespace lks::scene
