// The pictures the interface windows are built from: tiled wood, the nine-slice frame, the title bar
// and its ornaments, the close button and the language flags; and the chat bubble's frame and tail.
#include <cmath>
#include <numbers>

#include "content/tools/draw/pictures.hpp"

namespace lks::content {
namespace {

std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
  const auto channel = [&](int shift) {
    const double va = (a >> shift) & 0xFF, vb = (b >> shift) & 0xFF;
    return static_cast<std::uint32_t>(std::lround(va + (vb - va) * t)) << shift;
  };
  return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

void wood(const std::filesystem::path& out) {
  constexpr int kTile = 128;
  Picture tile(kTile, kTile);
  tile.eachPixel([](int x, int y) {
    // Grain runs along x: bands whose edges wobble with a noise that repeats with the tile.
    const double wobble = tileableNoise(x, y, kTile, 13);
    const double grain = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * (6 * y / double(kTile) + 1.5 * wobble));
    return mix(palette::kWoodDark, palette::kWood, 0.35 + 0.65 * grain * grain);
  });
  tile.save(out, "ressources/bois2.png");
}

// 300 × 300 with slices of 100: corners, repeatable edges and an empty centre.
void frame(const std::filesystem::path& out) {
  Picture frame(300, 300);
  cairo_t* cr = frame.cr();
  frame.roundedRectangle(58, 58, 184, 184, 14);
  frame.source(palette::kWoodDark);
  cairo_set_line_width(cr, 22);
  cairo_stroke_preserve(cr);
  frame.source(palette::kWoodLight);
  cairo_set_line_width(cr, 12);
  cairo_stroke_preserve(cr);
  frame.source(palette::kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (const auto& [x, y] : {std::pair{58, 58}, std::pair{242, 58}, std::pair{58, 242}, std::pair{242, 242}}) {
    frame.source(palette::kWoodDark);
    cairo_arc(cr, x, y, 22, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    frame.source(palette::kGold);
    cairo_arc(cr, x, y, 15, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    frame.source(palette::kGreen);
    cairo_arc(cr, x, y, 7, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
  }
  frame.save(out, "ressources/cadre2.png");
}

void titleBar(const std::filesystem::path& out) {
  Picture bar(480, 60);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 4, 0, 56);
  cairo_pattern_add_color_stop_rgb(shade, 0, 0.24, 0.42, 0.16);
  cairo_pattern_add_color_stop_rgb(shade, 1, 0.10, 0.22, 0.07);
  bar.roundedRectangle(4, 4, 472, 52, 16);
  cairo_set_source(bar.cr(), shade);
  cairo_fill_preserve(bar.cr());
  cairo_pattern_destroy(shade);
  bar.source(palette::kGold);
  cairo_set_line_width(bar.cr(), 3);
  cairo_stroke(bar.cr());
  bar.save(out, "lkstrk/interface/fond-titre.png");

  // Drawn pointing left, before the title; the page mirrors it after the title.
  Picture ornament(172, 60);
  cairo_t* cr = ornament.cr();
  ornament.source(palette::kGold);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 20, 30);
  cairo_line_to(cr, 160, 30);
  cairo_stroke(cr);
  cairo_move_to(cr, 6, 30);
  cairo_line_to(cr, 20, 20);
  cairo_line_to(cr, 34, 30);
  cairo_line_to(cr, 20, 40);
  cairo_close_path(cr);
  cairo_fill(cr);
  ornament.source(palette::kGreen);
  cairo_arc(cr, 160, 30, 6, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  ornament.save(out, "lkstrk/interface/decoration-titre.png");
}

void closeButton(const std::filesystem::path& out) {
  Picture button(64, 64);
  cairo_t* cr = button.cr();
  cairo_arc(cr, 32, 32, 28, 0, 2 * std::numbers::pi);
  button.source(palette::kRed);
  cairo_fill_preserve(cr);
  button.source(palette::kGold);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  button.source(0xFFFFFF);
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 22, 22);
  cairo_line_to(cr, 42, 42);
  cairo_move_to(cr, 42, 22);
  cairo_line_to(cr, 22, 42);
  cairo_stroke(cr);
  button.save(out, "lkstrk/interface/bouton-fermer.png");
}

void flags(const std::filesystem::path& out) {
  Picture france(32, 24);
  const std::uint32_t bands[] = {0x0055A4, 0xFFFFFF, 0xEF4135};
  for (int i = 0; i < 3; ++i) {
    france.source(bands[i]);
    cairo_rectangle(france.cr(), i * 32.0 / 3, 0, 32.0 / 3 + 0.5, 24);
    cairo_fill(france.cr());
  }
  france.save(out, "lkstrk/interface/drapeaux/FR.png");

  Picture britain(32, 24);
  cairo_t* cr = britain.cr();
  britain.source(0x012169);
  cairo_paint(cr);
  // The saltires: white, then a thinner red over them.
  for (const auto& [width, colour] : {std::pair{5.0, 0xFFFFFFu}, std::pair{2.0, 0xC8102Eu}}) {
    cairo_set_line_width(cr, width);
    britain.source(colour);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 32, 24);
    cairo_move_to(cr, 32, 0);
    cairo_line_to(cr, 0, 24);
    cairo_stroke(cr);
  }
  britain.source(0xFFFFFF);
  cairo_rectangle(cr, 13, 0, 6, 24);
  cairo_rectangle(cr, 0, 9, 32, 6);
  cairo_fill(cr);
  britain.source(0xC8102E);
  cairo_rectangle(cr, 14.5, 0, 3, 24);
  cairo_rectangle(cr, 0, 10.5, 32, 3);
  cairo_fill(cr);
  britain.save(out, "lkstrk/interface/drapeaux/GB.png");
  // The title bar shows the flag of the language code, and English is "en".
  britain.save(out, "lkstrk/interface/drapeaux/EN.png");
}

// A cream speech bubble: a 48-pixel nine-slice frame with 16-pixel corners, and its tail below the
// frame's bottom-left corner, which overlaps the frame's 7-pixel border.
void chatBubble(const std::filesystem::path& out) {
  constexpr std::uint32_t kCream = 0xFFF6DD;
  Picture frame(48, 48);
  frame.roundedRectangle(2, 2, 44, 44, 12);
  frame.inked(kCream, 2.5);
  frame.save(out, "lkstrk/interface/par9dialogue33.png");

  Picture tail(20, 23);
  cairo_t* cr = tail.cr();
  cairo_move_to(cr, 2, 0);
  cairo_line_to(cr, 4, 21);
  cairo_line_to(cr, 18, 0);
  tail.inked(kCream, 2.5);
  // The frame's border does not cross the tail's root.
  tail.source(kCream);
  cairo_rectangle(cr, 4, 0, 11, 6);
  cairo_fill(cr);
  tail.save(out, "lkstrk/interface/virgule.png");
}

}  // namespace

void drawWindowPictures(const std::filesystem::path& out) {
  chatBubble(out);
  wood(out);
  frame(out);
  titleBar(out);
  closeButton(out);
  flags(out);
}

}  // namespace lks::content
