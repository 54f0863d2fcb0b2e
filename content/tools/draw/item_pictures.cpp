// The pictures of the inventory and the trade: the icon cell's background and frame, and one icon per
// demo item (the numbers are the items' icon codes).
#include <numbers>

#include "content/tools/draw/pictures.hpp"

namespace lks::content {
namespace {

constexpr int kSize = 60;

void cell(const std::filesystem::path& out) {
  Picture background(kSize, kSize);
  background.roundedRectangle(2, 2, kSize - 4, kSize - 4, 8);
  background.source(palette::kWoodDark, 0.85);
  cairo_fill(background.cr());
  background.save(out, "lkstrk/interface/icones/fond1.png");

  Picture frame(kSize, kSize);
  frame.roundedRectangle(3, 3, kSize - 6, kSize - 6, 8);
  frame.source(palette::kGold);
  cairo_set_line_width(frame.cr(), 3);
  cairo_stroke(frame.cr());
  frame.save(out, "lkstrk/interface/icones/cadre1.png");
}

// Hat, cape, boots, lantern, shell, pebble: a shape and a colour each, readable at 60 pixels.
void items(const std::filesystem::path& out) {
  const auto draw = [&](int icon, const auto& shape) {
    Picture picture(kSize, kSize);
    shape(picture);
    picture.save(out, "lkstrk/interface/icones/" + std::to_string(icon) + ".png");
  };
  draw(1, [](Picture& p) {
    p.ellipse(30, 40, 22, 7);
    p.inked(palette::kBlue, 2);
    p.roundedRectangle(19, 16, 22, 24, 6);
    p.inked(palette::kBlue, 2);
    p.ellipse(42, 14, 4, 10);
    p.inked(0xFFFFFF, 1.5);
  });
  draw(2, [](Picture& p) {
    cairo_move_to(p.cr(), 22, 10);
    cairo_line_to(p.cr(), 38, 10);
    cairo_line_to(p.cr(), 50, 50);
    cairo_line_to(p.cr(), 10, 50);
    cairo_close_path(p.cr());
    p.inked(palette::kRed, 2);
  });
  draw(3, [](Picture& p) {
    p.roundedRectangle(14, 12, 12, 30, 3);
    p.inked(palette::kWood, 2);
    p.roundedRectangle(14, 36, 22, 10, 4);
    p.inked(palette::kWood, 2);
    p.roundedRectangle(34, 14, 12, 30, 3);
    p.inked(palette::kWoodLight, 2);
  });
  draw(4, [](Picture& p) {
    p.softDisc(30, 32, 24, palette::kGold, 0.6);
    p.roundedRectangle(20, 18, 20, 28, 5);
    p.inked(palette::kGold, 2, 0.9);
    p.ellipse(30, 12, 6, 5);
    p.inked(palette::kWoodDark, 2);
  });
  draw(5, [](Picture& p) {
    cairo_move_to(p.cr(), 30, 48);
    cairo_arc(p.cr(), 30, 30, 20, std::numbers::pi, 2 * std::numbers::pi);
    cairo_close_path(p.cr());
    p.inked(0xF4B6A0, 2);
  });
  draw(6, [](Picture& p) {
    p.ellipse(30, 34, 18, 12);
    p.inked(0x8A8A8A, 2);
  });
}

}  // namespace

void drawItemPictures(const std::filesystem::path& out) {
  cell(out);
  items(out);
}

}  // namespace lks::content
