#include "host/shell/icon.hpp"

#include <cmath>

namespace lks::host {

// A five-petalled larkspur flower in violet on a transparent ground, drawn once at start-up so the
// host carries no binary image file.
const std::array<std::uint8_t, kIconSize * kIconSize * 4>& windowIcon() {
  static const auto pixels = [] {
    std::array<std::uint8_t, kIconSize * kIconSize * 4> rgba{};
    constexpr double kCentre = (kIconSize - 1) / 2.0;
    for (int y = 0; y < kIconSize; ++y) {
      for (int x = 0; x < kIconSize; ++x) {
        const double dx = x - kCentre, dy = y - kCentre;
        const double radius = std::hypot(dx, dy);
        const double petalEdge = 10.0 + 5.0 * std::cos(5.0 * std::atan2(dy, dx));
        std::uint8_t* px = &rgba[(y * kIconSize + x) * 4];
        if (radius < 3.5) {
          px[0] = 250, px[1] = 214, px[2] = 90, px[3] = 255;  // golden heart
        } else if (radius < petalEdge) {
          const double shade = radius / petalEdge;
          px[0] = static_cast<std::uint8_t>(120 + 60 * shade);
          px[1] = static_cast<std::uint8_t>(70 + 40 * shade);
          px[2] = 220;
          px[3] = static_cast<std::uint8_t>(radius > petalEdge - 1 ? 128 : 255);
        }
      }
    }
    return rgba;
  }();
  return pixels;
}

}  // namespace lks::host
