#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace lks {

// A zone of its own ambient light, fading out over `marge` units beyond its edges.
struct RectangleLumiere {
  std::int32_t x = 0, y = 0, largeur = 0, hauteur = 0;
  std::uint32_t couleur = 0;
  std::int16_t marge = 0;
};

// The ambient light at a ground point: the world's light, then each rectangle in list order mixed in
// by how far inside (or within its margin) the point is. Channels are / 256, as the light filter
// takes them. A margin of 0 or less applies the rectangle strictly inside only.
std::array<float, 3> recupLumiere(std::uint32_t lumiereMonde, const std::vector<RectangleLumiere>& rectangles,
                                  double px, double py);

}  // namespace lks
