#pragma once

#include <cstdint>

#include "platform/scene/pixmap.hpp"

namespace lks {

// Shapes painted into a picture for the server's debugging overlays: each paints over what is
// already there.
class DessinDebugTRK {
 public:
  explicit DessinDebugTRK(int cote) : image_(cote, cote) {}

  // Centres and radii in pixels of the picture.
  void disque(double cx, double cy, double rayon, std::uint32_t couleur, double alpha);
  // A ring of the given thickness inside `rayon`.
  void anneau(double cx, double cy, double rayon, double epaisseur, std::uint32_t couleur, double alpha);
  struct Point {
    double x, y;
  };
  void triangle(Point a, Point b, Point c, std::uint32_t couleur, double alpha);

  scene::Pixmap&& image() && { return std::move(image_); }

 private:
  void peindre(int x, int y, std::uint32_t couleur, double alpha);

  scene::Pixmap image_;
};

}  // namespace lks
