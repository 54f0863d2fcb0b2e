/*
 * Works out the ambient light colour at a ground point from the world colour and a list of light
 * rectangles. Each rectangle's weight is 1 inside it, ramps down across its margin, and is 0
 * beyond. Later rectangles in the list are blended over the result of earlier ones.
 */
#include "game/_monde/LumiereMondeTRK.hpp"

#include <algorithm>

namespace lks {
namespace {

std::array<float, 3> canaux(std::uint32_t couleur) {
  return {((couleur >> 16) & 0xFF) / 256.0F, ((couleur >> 8) & 0xFF) / 256.0F, (couleur & 0xFF) / 256.0F};
}

// Weight is the smallest of four edge ramps, capped at 1. Example: x 0, width 100, margin 10, px
// −5 gives (−5 + 10) / 10 = 0.5 on the left ramp, and the other ramps are larger, so f = 0.5.
double fusion(const RectangleLumiere& r, double px, double py) {
  if (r.marge <= 0) {
    const bool dedans = px > r.x && px < r.x + r.largeur && py > r.y && py < r.y + r.hauteur;
    return dedans ? 1 : 0;
  }
  const double m = r.marge;
  return std::min({1.0, std::max(0.0, (px - r.x + m) / m), std::max(0.0, (py - r.y + m) / m),
                   std::max(0.0, (r.x + r.largeur + m - px) / m), std::max(0.0, (r.y + r.hauteur + m - py) / m)});
}

}  // namespace

std::array<float, 3> recupLumiere(std::uint32_t lumiereMonde, const std::vector<RectangleLumiere>& rectangles,
                                  double px, double py) {
  auto lumiere = canaux(lumiereMonde);
  for (const auto& rectangle : rectangles) {
    const double f = fusion(rectangle, px, py);
    if (f <= 0) continue;
    const auto couleur = canaux(rectangle.couleur);
    // A linear mix: f = 1 replaces the colour so far, and f = 0.5 averages the two.
    for (int i = 0; i < 3; ++i) lumiere[i] = static_cast<float>(lumiere[i] * (1 - f) + couleur[i] * f);
  }
  return lumiere;
}

}  // namespace lks
