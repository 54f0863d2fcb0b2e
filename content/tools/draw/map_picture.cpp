// The world map: a parchment with the demo's island, its fenced yard, a path to the gate and a pin
// on the yard, where the player starts.
#include <cmath>
#include <numbers>

#include "content/tools/draw/pictures.hpp"

namespace lks::content {

void drawWorldMap(const std::filesystem::path& out) {
  constexpr int kWidth = 960, kHeight = 640;
  constexpr std::uint32_t kParchment = 0xE9D7A8, kParchmentDark = 0xCDB27A;
  Picture map(kWidth, kHeight);
  map.eachPixel([](int x, int y) {
    const double stain = tileableNoise(x, y, 320, 5);
    const auto channel = [&](int shift) {
      const double light = (kParchment >> shift) & 0xFF, dark = (kParchmentDark >> shift) & 0xFF;
      return static_cast<std::uint32_t>(std::lround(light + (dark - light) * stain * 0.6)) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
  });
  cairo_t* cr = map.cr();

  // The island, its coast wobbling around an ellipse.
  for (int step = 0; step <= 120; ++step) {
    const double angle = 2 * std::numbers::pi * step / 120;
    const double radius = 1 + 0.08 * std::sin(5 * angle) + 0.05 * std::sin(11 * angle + 1);
    const double x = kWidth / 2.0 + 360 * radius * std::cos(angle), y = kHeight / 2.0 + 230 * radius * std::sin(angle);
    if (step == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
  map.inked(palette::kGreen, 3);

  // Trees dotted over the island, and the yard's fence in the middle.
  for (int i = 0; i < 40; ++i) {
    const double angle = i * 2.399963, distance = 60 + std::fmod(i * 37.0, 170);
    map.ellipse(kWidth / 2.0 + 1.5 * distance * std::cos(angle), kHeight / 2.0 + distance * std::sin(angle), 9, 9);
    map.inked(0x4F8A2B, 1);
  }
  map.roundedRectangle(kWidth / 2.0 - 80, kHeight / 2.0 - 60, 160, 120, 6);
  map.inked(0xB9DA7A, 4);
  map.source(palette::kWoodLight);
  cairo_set_line_width(cr, 6);
  cairo_move_to(cr, kWidth / 2.0 + 80, kHeight / 2.0 + 40);
  cairo_curve_to(cr, kWidth / 2.0 + 170, kHeight / 2.0 + 60, kWidth / 2.0 + 220, kHeight / 2.0 + 150, kWidth / 2.0 + 300,
                 kHeight / 2.0 + 170);
  cairo_stroke(cr);

  // The pin on the yard.
  const double pinX = kWidth / 2.0, pinY = kHeight / 2.0 - 10;
  cairo_move_to(cr, pinX, pinY);
  cairo_line_to(cr, pinX - 14, pinY - 30);
  cairo_line_to(cr, pinX + 14, pinY - 30);
  cairo_close_path(cr);
  map.inked(palette::kRed, 2);
  map.ellipse(pinX, pinY - 36, 15, 15);
  map.inked(palette::kRed, 2);
  map.outlinedText("Larkspur", kWidth / 2.0, 70, 44, palette::kGold, palette::kInk, 4);
  map.saveJpeg(out, "lkstrk/interface/MAP_pinned.jpg");
}

}  // namespace lks::content
