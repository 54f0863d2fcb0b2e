/*
 * Paints discs, rings and triangles into a square RGBA pixmap. Every pixel centre is tested
 * against the shape, and each hit is blended over the existing bytes with the given alpha.
 */
#include "game/_monde/DessinDebugTRK.hpp"

#include <algorithm>
#include <cmath>

namespace lks {

void DessinDebugTRK::peindre(int x, int y, std::uint32_t couleur, double alpha) {
  // Colours are 0xRRGGBB: bytes 0, 1 and 2 take the red, green and blue channels from shifts 16, 8
  // and 0.
  std::uint8_t* pixel = image_.at(x, y);
  const double reste = 1 - alpha;
  for (int i = 0; i < 3; ++i) {
    // For example, red 0xFF0000 at alpha 0.5 over a zero byte gives 127.5, which rounds to 128.
    const double source = ((couleur >> (16 - 8 * i)) & 0xFF) * alpha;
    pixel[i] = static_cast<std::uint8_t>(std::lround(source + pixel[i] * reste));
  }
  // The pixel's own alpha byte is blended the same way, so coverage builds up over repeated
  // paints.
  pixel[3] = static_cast<std::uint8_t>(std::lround(255 * alpha + pixel[3] * reste));
}

void DessinDebugTRK::disque(double cx, double cy, double rayon, std::uint32_t couleur, double alpha) {
  // A thickness equal to the radius covers every distance from 0 to the radius.
  anneau(cx, cy, rayon, rayon, couleur, alpha);
}

void DessinDebugTRK::anneau(double cx, double cy, double rayon, double epaisseur, std::uint32_t couleur,
                            double alpha) {
  // Every pixel is tested whatever the shape's size, so each call costs side² distance checks.
  for (int y = 0; y < image_.height; ++y) {
    for (int x = 0; x < image_.width; ++x) {
      // Distances are measured to pixel centres, hence the 0.5.
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d <= rayon && d >= rayon - epaisseur) peindre(x, y, couleur, alpha);
    }
  }
}

void DessinDebugTRK::triangle(Point a, Point b, Point c, std::uint32_t couleur, double alpha) {
  // This gives the sign of the cross product of edge pq with the point. A point is inside when all
  // three signs agree, for either winding, and points on an edge are included.
  const auto cote = [](Point p, Point q, double x, double y) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
  for (int y = 0; y < image_.height; ++y) {
    for (int x = 0; x < image_.width; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double s1 = cote(a, b, px, py), s2 = cote(b, c, px, py), s3 = cote(c, a, px, py);
      const bool dedans = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
      if (dedans) peindre(x, y, couleur, alpha);
    }
  }
}

}  // namespace lks
