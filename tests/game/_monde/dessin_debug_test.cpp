// Shapes of the debugging overlays, painted pixel by pixel: what lies inside each shape takes its
// colour over what was there.
#include "game/_monde/DessinDebugTRK.hpp"

#include <gtest/gtest.h>

#include <array>

namespace lks {
namespace {

std::array<int, 4> pixel(const scene::Pixmap& image, int x, int y) {
  const std::uint8_t* p = image.at(x, y);
  return {p[0], p[1], p[2], p[3]};
}

TEST(DessinDebugTRK, ShapesPaintTheirPixelsOverEachOther) {
  DessinDebugTRK dessin(20);
  dessin.disque(10, 10, 6, 0x0000FF, 0.5);       // pixels whose centre lies within 6 of (10, 10)
  dessin.anneau(10, 10, 9, 1, 0xFF0000, 1);      // between 8 and 9 from it
  dessin.triangle({10, 10}, {20, 10}, {10, 20}, 0x00FF00, 1);  // the lower right quarter near the centre
  const scene::Pixmap image = std::move(dessin).image();
  struct Cas {
    int x, y;
    std::array<int, 4> rgba;  // premultiplied
  };
  for (const Cas& c : {Cas{6, 6, {0, 0, 128, 128}},       // in the disc only: (6.5, 6.5) is 4.9 away
                       Cas{1, 9, {255, 0, 0, 255}},       // on the ring: (1.5, 9.5) is 8.5 away
                       Cas{10, 2, {0, 0, 0, 0}},          // between the disc and the ring: 7.5 away
                       Cas{12, 12, {0, 255, 0, 255}},     // the triangle over the disc
                       Cas{0, 0, {0, 0, 0, 0}}}) {
    EXPECT_EQ(pixel(image, c.x, c.y), c.rgba) << c.x << ", " << c.y;
  }
}

}  // namespace
}  // namespace lks
