// The login window's pictures: the round menu button, the speaker on and off, the Steam block and
// the maker-account block; and the options window's other sound pictures: the music and effect
// icons, and the volume gauge with its handle.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/tools/draw/pictures.hpp"

namespace lks::content {
namespace {

constexpr double kTour = 2 * std::numbers::pi;

// A round wooden button with a golden rim, the background of small icons.
void roundButton(Picture& picture) {
  cairo_t* cr = picture.cr();
  const double centre = picture.width() / 2.0;
  cairo_arc(cr, centre, centre, centre - 1.5, 0, kTour);
  picture.source(palette::kWood);
  cairo_fill_preserve(cr);
  picture.source(palette::kGold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// A speaker on a round button; muted, with a red cross instead of its waves.
void speaker(const std::filesystem::path& out, bool muted, const std::string& name) {
  Picture icon(32, 32);
  roundButton(icon);
  cairo_t* cr = icon.cr();
  icon.source(palette::kPaleGreen);
  cairo_move_to(cr, 8, 13);
  cairo_line_to(cr, 12, 13);
  cairo_line_to(cr, 17, 8);
  cairo_line_to(cr, 17, 24);
  cairo_line_to(cr, 12, 19);
  cairo_line_to(cr, 8, 19);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (muted) {
    icon.source(palette::kRed);
    cairo_move_to(cr, 20, 12);
    cairo_line_to(cr, 26, 20);
    cairo_move_to(cr, 26, 12);
    cairo_line_to(cr, 20, 20);
  } else {
    for (const double radius : {4.0, 7.5}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, 17, 16, radius, -0.9, 0.9);
    }
  }
  cairo_stroke(cr);
  icon.save(out, "lkstrk/interface/sons/" + name);
}

void menuButton(const std::filesystem::path& out) {
  Picture button(32, 32);
  roundButton(button);
  cairo_t* cr = button.cr();
  button.source(palette::kPaleGreen);
  for (const double y : {11.0, 16.0, 21.0}) {
    cairo_rectangle(cr, 9, y - 1.25, 14, 2.5);
  }
  cairo_fill(cr);
  button.save(out, "lkstrk/interface/jeu/pastille_menu.png");
}

// A filled rounded box with a rim.
struct Frame {
  double x, y, w, h, radius;
  std::uint32_t fill;
  double fillAlpha;
  std::uint32_t rim;
  double rimWidth;
};

void frame(Picture& picture, const Frame& f) {
  picture.roundedRectangle(f.x, f.y, f.w, f.h, f.radius);
  picture.source(f.fill, f.fillAlpha);
  cairo_fill_preserve(picture.cr());
  picture.source(f.rim);
  cairo_set_line_width(picture.cr(), f.rimWidth);
  cairo_stroke(picture.cr());
}

// A wooden panel with a rim, for the blocks the login window lays its texts over.
void panel(const std::filesystem::path& out, int width, int height, const std::string& relative) {
  Picture picture(width, height);
  frame(picture, {3, 3, width - 6.0, height - 6.0, 12, palette::kWood, 1, palette::kGold, 3});
  picture.save(out, relative);
}

void musicIcon(const std::filesystem::path& out) {
  Picture icon(32, 32);
  roundButton(icon);
  cairo_t* cr = icon.cr();
  icon.source(palette::kPaleGreen);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 13, 22);
  cairo_line_to(cr, 13, 9);
  cairo_line_to(cr, 22, 7);
  cairo_line_to(cr, 22, 20);
  cairo_stroke(cr);
  icon.ellipse(11, 22, 3, 2.3);
  icon.ellipse(20, 20, 3, 2.3);
  cairo_fill(cr);
  icon.save(out, "lkstrk/interface/sons/music.png");
}

// A burst of eight rays.
void effectsIcon(const std::filesystem::path& out) {
  Picture icon(32, 32);
  roundButton(icon);
  cairo_t* cr = icon.cr();
  icon.source(palette::kPaleGreen);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int ray = 0; ray < 8; ++ray) {
    const double angle = ray * kTour / 8;
    const double inner = ray % 2 ? 4 : 3, outer = ray % 2 ? 8 : 10;
    cairo_move_to(cr, 16 + inner * std::cos(angle), 16 + inner * std::sin(angle));
    cairo_line_to(cr, 16 + outer * std::cos(angle), 16 + outer * std::sin(angle));
  }
  cairo_stroke(cr);
  icon.save(out, "lkstrk/interface/sons/soundeffects.png");
}

// A dark trough with a golden rim, under the slider's ramp (drawn from 6, 5 over 149 × 27).
void gauge(const std::filesystem::path& out) {
  Picture picture(161, 37);
  frame(picture, {3, 2.5, 155, 32, 6, palette::kNight, 0.85, palette::kGold, 2});
  picture.save(out, "lkstrk/interface/sons/fondjauge.png");
}

void gaugeHandle(const std::filesystem::path& out) {
  Picture picture(12, 40);
  frame(picture, {1.5, 1.5, 9, 37, 3, palette::kGold, 1, palette::kWoodDark, 1.5});
  picture.save(out, "lkstrk/interface/sons/curseur.png");
}

}  // namespace

void drawLoginPictures(const std::filesystem::path& out) {
  menuButton(out);
  speaker(out, false, "general.png");
  speaker(out, true, "general_coupe.png");
  musicIcon(out);
  effectsIcon(out);
  gauge(out);
  gaugeHandle(out);
  panel(out, 463, 164, "lkstrk/interface/steam.png");
  panel(out, 128, 98, "lkstrk/interface/fond-compte-zelkworks.png");
}

}  // namespace lks::content
