// The demo world's pictures: ground and water tiles that repeat without seams, a tree, a bush, a
// boulder, the canopy seen from below and a glow for the light buffer, in the demo's round, ink-outlined style.
#include <algorithm>
#include <cmath>
#include <array>
#include <cstdint>

#include "content/tools/draw/pictures.hpp"

namespace lks::content {
namespace {

constexpr int kTile = 400;  // world units of a ground or water tile

std::uint32_t argb(double alpha, std::uint32_t rgb) {
  return static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24 | rgb;
}

// A colour between `a` and `b`, channel by channel.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
  std::uint32_t out = 0;
  for (const int shift : {0, 8, 16}) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

void ground(const std::filesystem::path& out) {
  Picture grass(kTile, kTile);
  grass.eachPixel([](int x, int y) {
    const double n = tileableNoise(x, y, kTile, 21) * 0.7 + tileableNoise(x, y, kTile / 4, 22) * 0.3;
    return argb(1, mix(0x3F6B2A, 0x5C8F3A, n));
  });
  // Tufts, placed on the tile's own grid so that the tile still repeats.
  for (int i = 0; i < 40; ++i) {
    const double x = std::fmod(i * 97.0, kTile - 20) + 10, y = std::fmod(i * 61.0 + 37, kTile - 20) + 10;
    for (const double lean : {-4.0, 0.0, 4.0}) {
      cairo_move_to(grass.cr(), x, y);
      cairo_line_to(grass.cr(), x + lean, y - 7);
    }
    grass.source(palette::kGreen, 0.7);
    cairo_set_line_width(grass.cr(), 1.5);
    cairo_stroke(grass.cr());
  }
  grass.save(out, "lkstrk/monde/herbe.png");

  Picture water(kTile, kTile);
  water.eachPixel([](int x, int y) {
    const double n = tileableNoise(x, y, kTile, 31);
    const double crest = std::pow(std::max(0.0, (n - 0.6) / 0.4), 2);
    return argb(0.85, mix(0x2F6FA8, 0xBFE3F5, crest));
  });
  water.save(out, "lkstrk/monde/eau.png");
}

void tree(const std::filesystem::path& out) {
  Picture tree(120, 170);  // foot of the trunk at (60, 164)
  cairo_t* cr = tree.cr();
  cairo_move_to(cr, 50, 166);
  cairo_curve_to(cr, 54, 130, 52, 110, 54, 90);
  cairo_line_to(cr, 66, 90);
  cairo_curve_to(cr, 68, 110, 66, 130, 70, 166);
  cairo_close_path(cr);
  tree.inked(palette::kWood, 2);
  for (const auto& [x, y, r] : {std::array{36.0, 70.0, 30.0}, std::array{84.0, 70.0, 30.0}, std::array{60.0, 42.0, 38.0}}) {
    tree.ellipse(x, y, r, r * 0.9);
    tree.inked(0x4E8A33, 2);
  }
  tree.source(palette::kPaleGreen, 0.35);
  tree.ellipse(50, 30, 12, 8);
  cairo_fill(cr);
  tree.save(out, "lkstrk/monde/arbre.png");

  Picture fence(44, 50);  // middle of the foot at (22, 46)
  cairo_t* fr = fence.cr();
  for (const double x : {4.0, 24.0}) {
    cairo_move_to(fr, x, 48);
    cairo_line_to(fr, x, 10);
    cairo_line_to(fr, x + 8, 4);
    cairo_line_to(fr, x + 16, 10);
    cairo_line_to(fr, x + 16, 48);
    cairo_close_path(fr);
    fence.inked(palette::kWoodLight, 2);
  }
  for (const double y : {18.0, 34.0}) {
    fence.roundedRectangle(1, y, 42, 6, 2);
    fence.inked(palette::kWood, 2);
  }
  fence.save(out, "lkstrk/monde/palissade.png");
}

// A bush low enough to rustle when walked through, and a boulder large enough to hide the player.
void bushAndBoulder(const std::filesystem::path& out) {
  Picture bush(70, 56);  // middle of the foot at (35, 52)
  for (const auto& [x, y, r] : {std::array{20.0, 36.0, 16.0}, std::array{50.0, 36.0, 16.0}, std::array{35.0, 24.0, 20.0}}) {
    bush.ellipse(x, y, r, r * 0.85);
    bush.inked(0x5A9A38, 2);
  }
  bush.source(palette::kPaleGreen, 0.4);
  bush.ellipse(30, 16, 6, 4);
  cairo_fill(bush.cr());
  bush.save(out, "lkstrk/monde/buisson.png");

  Picture boulder(240, 190);  // middle of the foot at (120, 184)
  cairo_t* cr = boulder.cr();
  cairo_move_to(cr, 8, 184);
  cairo_curve_to(cr, 0, 120, 40, 30, 110, 14);
  cairo_curve_to(cr, 180, 0, 236, 80, 232, 184);
  cairo_close_path(cr);
  boulder.inked(0x8C8A84, 3);
  boulder.source(0xC9C6BD, 0.5);
  boulder.ellipse(90, 60, 36, 18);
  cairo_fill(cr);
  boulder.save(out, "lkstrk/monde/rocher.png");
}

void canopy(const std::filesystem::path& out) {
  Picture leaves(260, 260);  // centre
  for (int i = 0; i < 9; ++i) {
    const double a = i * 0.7, r = i == 0 ? 0 : 70;
    leaves.softDisc(130 + r * std::cos(a), 130 + r * std::sin(a), 70, 0x2F5A22, 0.8);
  }
  leaves.save(out, "lkstrk/monde/canopee.png");

  Picture glow(256, 256);  // centre
  glow.softDisc(128, 128, 128, 0xFFE2A0, 1);
  glow.save(out, "lkstrk/monde/lueur.png");
}

}  // namespace

void drawWorldPictures(const std::filesystem::path& out) {
  ground(out);
  tree(out);
  bushAndBoulder(out);
  canopy(out);
}

}  // namespace lks::content
