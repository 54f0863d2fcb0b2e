// The pictures of dressed characters and their tags: clothing and weapon pieces for the player's slots,
// the name tag's health bar parts and weapon icons, and the cooking pot's recipe, ingredients, ground
// icons and gauge frames. Each piece notes the point of it that sits on its slot's origin.
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "content/tools/draw/pictures.hpp"

namespace lks::content {
namespace {

constexpr double kLine = 2;
constexpr double kTurn = 2 * std::numbers::pi;

void inked(Picture& p, std::uint32_t fill) { p.inked(fill, kLine); }

void clothing(const std::filesystem::path& out) {
  {
    // 101: a pointed blue hat, its point on the neck at (24, 60).
    Picture hat(48, 64);
    cairo_t* cr = hat.cr();
    cairo_move_to(cr, 6, 32);
    cairo_curve_to(cr, 16, 26, 20, 10, 30, 2);
    cairo_curve_to(cr, 32, 14, 36, 26, 42, 32);
    cairo_close_path(cr);
    inked(hat, palette::kBlue);
    hat.roundedRectangle(1, 29, 46, 7, 3.5);
    inked(hat, 0x2F6690);
    hat.ellipse(30, 3, 3, 3);
    inked(hat, palette::kGold);
    hat.save(out, "lkstrk/equipement/101/tete.png");
  }
  {
    // 102: a leather jerkin over the body, its point on the hips at (20, 38).
    Picture jerkin(40, 42);
    cairo_t* cr = jerkin.cr();
    cairo_move_to(cr, 12, 3);
    cairo_curve_to(cr, 5, 14, 3, 30, 4, 39);
    cairo_line_to(cr, 36, 39);
    cairo_curve_to(cr, 37, 30, 35, 14, 28, 3);
    cairo_close_path(cr);
    inked(jerkin, palette::kWoodLight);
    jerkin.source(palette::kWoodDark);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 20, 6);
    cairo_line_to(cr, 20, 38);
    cairo_stroke(cr);
    for (const double y : {12.0, 20.0, 28.0}) {
      jerkin.ellipse(23, y, 1.6, 1.6);
      inked(jerkin, palette::kGold);
    }
    jerkin.save(out, "lkstrk/equipement/102/corps.png");
  }
  for (const char* jambe : {"jambe1", "jambe2"}) {
    // 103: red boots, their point on the hip at (7, 3).
    Picture boot(16, 28);
    boot.roundedRectangle(1, 14, 14, 13, 4);
    inked(boot, palette::kRed);
    boot.roundedRectangle(1, 13, 13, 4, 2);
    inked(boot, 0x8E2B1E);
    boot.save(out, std::string("lkstrk/equipement/103/") + jambe + ".png");
  }
  {
    // 200: a sword held in the front hand, its grip at (8, 40).
    Picture sword(16, 48);
    cairo_t* cr = sword.cr();
    cairo_move_to(cr, 8, 1);
    cairo_line_to(cr, 11, 6);
    cairo_line_to(cr, 11, 32);
    cairo_line_to(cr, 5, 32);
    cairo_line_to(cr, 5, 6);
    cairo_close_path(cr);
    inked(sword, 0xDDE6EE);
    sword.roundedRectangle(1, 32, 14, 4, 2);
    inked(sword, palette::kGold);
    sword.roundedRectangle(6, 36, 4, 10, 1.5);
    inked(sword, palette::kWoodDark);
    sword.save(out, "lkstrk/equipement/200/arme1.png");
  }
  {
    // 201: a round shield in the back hand, held at its centre (15, 15).
    Picture shield(30, 30);
    shield.ellipse(15, 15, 13, 13);
    inked(shield, palette::kWood);
    shield.ellipse(15, 15, 4, 4);
    inked(shield, palette::kGold);
    shield.save(out, "lkstrk/equipement/201/arme2.png");
  }
}

void tagPictures(const std::filesystem::path& out) {
  {
    Picture back(100, 10);
    back.source(0x1A1A1A);
    cairo_paint(back.cr());
    back.save(out, "lkstrk/interface/fv.png");
  }
  {
    // White with a lighter top so the tint gives the bar its colour; it repeats every 10 pixels.
    Picture bar(10, 10);
    bar.source(0xD8D8D8);
    cairo_paint(bar.cr());
    bar.source(0xFFFFFF);
    cairo_rectangle(bar.cr(), 0, 0, 10, 4);
    cairo_fill(bar.cr());
    bar.source(0xA0A0A0);
    cairo_rectangle(bar.cr(), 9, 0, 1, 10);
    cairo_fill(bar.cr());
    bar.save(out, "lkstrk/interface/v6.png");
  }
  {
    Picture frame(104, 14);  // drawn at (-2, -2) around the 100 by 10 bar
    frame.roundedRectangle(1, 1, 102, 12, 3);
    frame.source(palette::kInk);
    cairo_set_line_width(frame.cr(), 2);
    cairo_stroke(frame.cr());
    frame.save(out, "lkstrk/interface/c.png");
  }
  {
    Picture halo(12, 14);  // its top right on the bar's end
    halo.softDisc(6, 7, 6, 0xFFFFFF, 1);
    halo.save(out, "lkstrk/interface/tv.png");
  }
  {
    Picture marker(16, 6);
    marker.roundedRectangle(1, 1, 14, 4, 2);
    inked(marker, palette::kGold);
    marker.save(out, "lkstrk/interface/vv.png");
  }
  {
    Picture fallen(20, 20);  // bottom centre
    fallen.ellipse(10, 10, 8, 8);
    inked(fallen, 0x888888);
    fallen.source(palette::kInk);
    cairo_set_line_width(fallen.cr(), 2);
    for (const double side : {-1.0, 1.0}) {
      cairo_move_to(fallen.cr(), 10 + side * 2 - 2, 7);
      cairo_line_to(fallen.cr(), 10 + side * 2 + 2, 11);
    }
    cairo_stroke(fallen.cr());
    fallen.save(out, "lkstrk/interface/allie-mort.png");
  }
  {
    Picture back(36, 36);
    back.ellipse(18, 18, 16, 16);
    inked(back, 0x3A3A3A);
    back.save(out, "lkstrk/interface/arme/fond.png");
  }
  {
    Picture sword(36, 36);  // kind 1
    cairo_t* cr = sword.cr();
    cairo_move_to(cr, 27, 6);
    cairo_line_to(cr, 30, 9);
    cairo_line_to(cr, 14, 25);
    cairo_line_to(cr, 11, 22);
    cairo_close_path(cr);
    inked(sword, 0xDDE6EE);
    sword.roundedRectangle(7, 22, 10, 4, 2);
    inked(sword, palette::kGold);
    sword.save(out, "lkstrk/interface/arme/a1.png");
  }
  {
    Picture shield(36, 36);  // kind 4
    shield.ellipse(18, 18, 11, 11);
    inked(shield, palette::kWood);
    shield.ellipse(18, 18, 3, 3);
    inked(shield, palette::kGold);
    shield.save(out, "lkstrk/interface/arme/a4.png");
  }
}

// The pot's dish over it, its ingredients, their ground icons (white, tinted by type) and the finder's
// marks, and the frames of the gauge beside it.
void cooking(const std::filesystem::path& out) {
  {
    Picture dish(40, 40);  // recipe 1: a steaming bowl
    dish.ellipse(20, 26, 16, 9);
    inked(dish, 0xFFFFFF);
    dish.ellipse(20, 23, 13, 5);
    inked(dish, 0xE8A04A);
    dish.save(out, "lkstrk/cuisto/e/1.png");
  }
  const std::uint32_t ingredients[] = {0xD94B3A, 0xF2D04B, 0x6DBE45};
  for (int i = 0; i < 3; ++i) {
    Picture food(24, 24);  // pictures 1 to 3, centred
    food.ellipse(12, 13, 9, 8);
    inked(food, ingredients[i]);
    food.ellipse(12, 4, 2, 3);
    inked(food, palette::kGreen);
    food.save(out, "lkstrk/cuisto/" + std::to_string(i + 1) + "m.png");
    Picture icon(64, 64);  // the ground icon of type i: a ring of dots
    for (int d = 0; d <= i + 2; ++d) {
      const double a = d * kTurn / (i + 3);
      icon.softDisc(32 + std::cos(a) * 24, 32 + std::sin(a) * 24, 7, 0xFFFFFF, 1);
    }
    icon.save(out, "lkstrk/cuisto/i/i" + std::to_string(100 + i) + ".png");
    Picture mark(24, 24);  // the finder's marker over ingredient kind 100 + i
    mark.ellipse(12, 12, 9, 9);
    inked(mark, ingredients[i]);
    mark.save(out, "lkstrk/cuisto/i/" + std::to_string(100 + i) + ".png");
    Picture ring(64, 64);  // and its circle on the ground
    cairo_arc(ring.cr(), 32, 32, 28, 0, kTurn);
    ring.source(ingredients[i], 0.8);
    cairo_set_line_width(ring.cr(), 4);
    cairo_set_dash(ring.cr(), std::array<double, 1>{9}.data(), 1, 0);
    cairo_stroke(ring.cr());
    ring.save(out, "lkstrk/cuisto/i/z" + std::to_string(100 + i) + ".png");
  }
  for (const auto& [name, colour] : {std::pair{"cuisson", 0xE8C15Au}, std::pair{"lavage", 0x8CE0FFu}}) {
    Picture frame(20, 30);
    frame.roundedRectangle(1, 1, 18, 28, 4);
    frame.source(colour);
    cairo_set_line_width(frame.cr(), 2);
    cairo_stroke(frame.cr());
    frame.save(out, std::string("lkstrk/interface/jauge-") + name + ".png");
  }
}

}  // namespace

void drawLookPictures(const std::filesystem::path& out) {
  clothing(out);
  tagPictures(out);
  cooking(out);
}

}  // namespace lks::content
