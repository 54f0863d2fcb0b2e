// The game's logo and the publisher's logo pieces shown before the intro.
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "content/tools/draw/pictures.hpp"

namespace lks::content {
namespace {

// A full turn in radians, used as the end angle of every whole circle drawn here.
constexpr double kTurn = 2 * std::numbers::pi;

// Paints the two flower spikes first and the two words after, so where they overlap, the letters
// lie over the flowers.
void gameLogo(const std::filesystem::path& out) {
  Picture logo(1127, 340);
  cairo_t* cr = logo.cr();
  // Larkspur spikes on either side of "TREK": violet flowers stepping up a stem.
  for (const double stem : {330.0, 796.0}) {
    logo.source(0x3E7A2A);
    cairo_set_line_width(cr, 8);
    cairo_move_to(cr, stem, 335);
    // The stem bends slightly while rising from y 335 to y 190, below the lowest flower.
    cairo_curve_to(cr, stem - 4, 290, stem + 6, 240, stem, 190);
    cairo_stroke(cr);
    // The flowers alternate sides and shrink as they climb: for i = 0 to 4 the centre is 13 left
    // or right of the stem, y = 310, 283, 256, 229, 202, and the radius is 14, 12.5, 11, 9.5, 8.
    for (int i = 0; i < 5; ++i) {
      logo.source(i % 2 == 0 ? 0x7B5CD6 : 0x9A7BEA, 0.95);
      cairo_arc(cr, stem + (i % 2 == 0 ? -13 : 13), 310 - i * 27, 14 - i * 1.5, 0, kTurn);
      cairo_fill(cr);
    }
  }
  logo.outlinedText("LARKSPUR", 563, 120, 170, palette::kGreen, 0x17310F, 18);
  logo.outlinedText("TREK", 563, 265, 120, palette::kPaleGreen, 0x17310F, 16);
  logo.save(out, "ressources/game_logo.png");
}

void publisherLogo(const std::filesystem::path& out) {
  {
    Picture background(1920, 1080);
    // The glow fades from the colour at radius 50 to black at radius 1100 around (958, 539). The
    // pattern can be destroyed right after being set, because cairo keeps its own reference to the
    // source.
    cairo_pattern_t* glow = cairo_pattern_create_radial(958, 539, 50, 958, 539, 1100);
    cairo_pattern_add_color_stop_rgb(glow, 0, 0.10, 0.16, 0.26);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0, 0, 0);
    cairo_set_source(background.cr(), glow);
    cairo_paint(background.cr());
    cairo_pattern_destroy(glow);
    background.save(out, "ressources/logo/background.png");
  }
  {
    Picture head(360, 360);
    head.source(palette::kNight, 0.85);
    cairo_arc(head.cr(), 180, 180, 170, 0, kTurn);
    // The fill keeps the circle's path so that the gold rim strokes the same circle.
    cairo_fill_preserve(head.cr());
    head.source(palette::kGold);
    cairo_set_line_width(head.cr(), 10);
    cairo_stroke(head.cr());
    head.outlinedText("Z", 180, 190, 220, palette::kGold, palette::kWoodDark, 10);
    head.save(out, "ressources/logo/head.png");
  }
  {
    // The turning wheel: a rim and eight spokes, so its rotation shows.
    Picture wheel(240, 240);
    cairo_t* cr = wheel.cr();
    wheel.source(palette::kGold);
    cairo_set_line_width(cr, 14);
    cairo_arc(cr, 120, 120, 100, 0, kTurn);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 8);
    // Spokes run at 45° steps from radius 22 to 96 and are stroked once together. The hub disc of
    // radius 24 covers their inner ends.
    for (int i = 0; i < 8; ++i) {
      const double a = i * kTurn / 8;
      cairo_move_to(cr, 120 + 22 * std::cos(a), 120 + 22 * std::sin(a));
      cairo_line_to(cr, 120 + 96 * std::cos(a), 120 + 96 * std::sin(a));
    }
    cairo_stroke(cr);
    cairo_arc(cr, 120, 120, 24, 0, kTurn);
    cairo_fill(cr);
    wheel.save(out, "ressources/logo/moon.png");
  }
  // The publisher's name, one letter a picture, so that each can fall on its own.
  for (const char letter : std::string_view("zelkos")) {
    Picture picture(96, 120);
    // Subtracting 'a' and adding 'A' makes an uppercase letter, which holds because the name is
    // all lowercase ASCII. For example, 'z' is drawn as "Z" and saved as z.png.
    const char upper[] = {static_cast<char>(letter - 'a' + 'A'), '\0'};
    picture.outlinedText(upper, 48, 60, 100, palette::kGold, palette::kWoodDark, 10);
    picture.save(out, std::string("ressources/logo/") + letter + ".png");
  }
  {
    Picture studios(460, 90);
    studios.outlinedText("S T U D I O S", 230, 45, 56, 0xF2F2F2, palette::kNight, 6);
    studios.save(out, "ressources/logo/studios.png");
  }
}

}  // namespace

void drawLogos(const std::filesystem::path& out) {
  gameLogo(out);
  publisherLogo(out);
}

}  // namespace lks::content
