// The pictures the demo clips show: the player's body parts, the slime, the cooking pot, the effects
// and the shared star, in the intro's round, ink-outlined style at the world's scale. Each picture's
// anchor point (where its clip description pins it) is noted beside it.
#include <cmath>
#include <numbers>

#include "content/tools/draw/pictures.hpp"

namespace lks::content {
namespace {

// Outline width handed to Picture::inked by every inked shape in this file; the intro pictures use
// their own, thicker width at their larger scale.
constexpr double kLine = 2;
// One full turn in radians, split into the shield's six notched arcs.
constexpr double kTurn = 2 * std::numbers::pi;

// Fixes the line width, so each call names only the fill colour and an optional alpha. It applies
// to the path built just before the call.
void inked(Picture& p, std::uint32_t fill, double alpha = 1) { p.inked(fill, kLine, alpha); }


// Builds a closed star path of 2 × points vertices and leaves it for the caller to fill or ink.
// For example, points = 4 gives 8 vertices a quarter of π apart, alternating between the outer and
// inner radius.
void star(Picture& p, double cx, double cy, double outer, double inner, int points) {
  for (int i = 0; i < 2 * points; ++i) {
    // Steps of π/points put consecutive outer tips 2π/points apart. Starting at −π/2 puts the
    // first tip straight above the centre, because cairo's y axis points down.
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
    const double r = i % 2 == 0 ? outer : inner;
    // Only the first vertex uses move_to, so the star starts a new subpath instead of joining
    // whatever current point was left before.
    if (i == 0) cairo_move_to(p.cr(), cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(p.cr(), cx + r * std::cos(a), cy + r * std::sin(a));
  }
  // Closing joins the last inner vertex back to the first tip. The sparkle fills this path in
  // white, and the shared star inks it.
  cairo_close_path(p.cr());
}

// Each picture lives in its own block, so each Picture is released right after its save. Later
// shapes paint over earlier ones, which is why the drawing order within a block matters.
void player(const std::filesystem::path& out) {
  {
    // The hair ellipse sits 3 pixels higher and is larger than the face ellipse drawn after it, so
    // hair shows above and around the face.
    Picture head(48, 48);  // neck at (24, 44)
    cairo_t* cr = head.cr();
    head.ellipse(24, 22, 20, 19);
    inked(head, 0x6B3B1E);
    head.ellipse(24, 25, 17, 16);
    inked(head, palette::kSkin);
    // Mirroring with side = ±1 places the eyes at x 18 and 30 and the cheeks at x 14 and 34.
    for (const double side : {-1.0, 1.0}) {
      head.source(palette::kInk);
      head.ellipse(24 + side * 6, 25, 2, 3);
      cairo_fill(cr);
      head.source(0xF08080, 0.6);
      head.ellipse(24 + side * 10, 31, 2.5, 1.5);
      cairo_fill(cr);
    }
    head.source(palette::kInk);
    // Cairo angles run clockwise on screen, so 0.15π to 0.85π is the lower part of the circle: a
    // smile whose lowest point is at y 34.
    cairo_set_line_width(cr, 1.5);
    cairo_arc(cr, 24, 30, 4, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi);
    cairo_stroke(cr);
    // Two curves between (7, 22) and (41, 22), one bulging up to control points at y 8 and one
    // returning through y 15, make a crescent fringe. It is drawn after the face so it covers the
    // forehead.
    cairo_move_to(cr, 7, 22);
    cairo_curve_to(cr, 12, 8, 36, 8, 41, 22);
    cairo_curve_to(cr, 32, 15, 20, 15, 7, 22);
    cairo_close_path(cr);
    inked(head, 0x6B3B1E);
    head.save(out, "lkstrk/perso/tete.png");
  }
  {
    // The bell-shaped tunic runs from the shoulders at y 3 to the hem at y 37. The belt (y 26 to
    // 31) and then the buckle are drawn over it, in that order.
    Picture body(36, 40);  // hips at (18, 36)
    cairo_t* cr = body.cr();
    cairo_move_to(cr, 11, 3);
    cairo_curve_to(cr, 5, 14, 3, 30, 4, 37);
    cairo_line_to(cr, 32, 37);
    cairo_curve_to(cr, 33, 30, 31, 14, 25, 3);
    cairo_close_path(cr);
    inked(body, palette::kRed);
    body.roundedRectangle(5, 26, 26, 5, 2);
    inked(body, palette::kWood);
    body.roundedRectangle(15, 25, 6, 7, 1.5);
    inked(body, palette::kGold);
    body.save(out, "lkstrk/perso/corps.png");
  }
  {
    // The shoe starts at y 17, inside the trouser rectangle that ends at y 20, and is drawn second
    // so it covers the trouser's end.
    Picture leg(14, 26);  // hip at (7, 3)
    leg.roundedRectangle(2, 1, 10, 19, 4);
    inked(leg, 0x5B4A3A);
    leg.roundedRectangle(1, 17, 12, 8, 3);
    inked(leg, palette::kWoodDark);
    leg.save(out, "lkstrk/perso/jambe.png");
  }
  {
    Picture hand(14, 14);  // centre
    hand.ellipse(7, 7, 5.5, 5.5);
    inked(hand, palette::kSkin);
    hand.save(out, "lkstrk/perso/main.png");
  }
  {
    // The clothing piece of the demo data: a green cap, its point on the head's neck at (24, 52).
    Picture cap(48, 56);
    // The dome spans x 5 to 43 up to controls at y 4, the brim overlaps its base from y 23, and
    // the pompom sits on top. Below the brim the canvas stays empty; only the anchor lies there.
    cairo_t* cr = cap.cr();
    cairo_move_to(cr, 5, 26);
    cairo_curve_to(cr, 5, 4, 43, 4, 43, 26);
    cairo_close_path(cr);
    inked(cap, palette::kGreen);
    cap.roundedRectangle(3, 23, 42, 6, 3);
    inked(cap, 0x4E8A25);
    cap.ellipse(24, 7, 4, 4);
    inked(cap, palette::kPaleGreen);
    cap.save(out, "lkstrk/equipement/100/tete.png");
  }
}

void slime(const std::filesystem::path& out) {
  {
    // The dome rises from base corners at x 4 and 56 to its top at (30, 4). An alpha of 0.92
    // leaves it slightly see-through, and the highlight is painted over it at the upper left.
    Picture body(60, 48);  // base centre at (30, 44)
    cairo_t* cr = body.cr();
    cairo_move_to(cr, 4, 44);
    cairo_curve_to(cr, 2, 24, 14, 4, 30, 4);
    cairo_curve_to(cr, 46, 4, 58, 24, 56, 44);
    cairo_close_path(cr);
    inked(body, 0x7CCB5A, 0.92);
    body.source(0xFFFFFF, 0.55);
    body.ellipse(19, 16, 6, 4);
    cairo_fill(cr);
    body.save(out, "lkstrk/monstres/gluant/corps.png");
  }
  {
    Picture eyes(28, 14);  // between the eyes at (14, 6)
    // Each pupil is offset by (+1, +1) from its white, so both eyes look the same way.
    for (const double x : {7.0, 21.0}) {
      eyes.ellipse(x, 7, 5, 5.5);
      inked(eyes, 0xFFFFFF);
      eyes.source(palette::kInk);
      eyes.ellipse(x + 1, 8, 2, 2.5);
      cairo_fill(eyes.cr());
    }
    eyes.save(out, "lkstrk/monstres/gluant/yeux.png");
  }
}

// The handles at x 6 and 74 are drawn first, so the pot body, whose top runs from x 8 to 72,
// covers their inner halves.
void cookingPot(const std::filesystem::path& out) {
  Picture pot(80, 70);  // base centre at (40, 62)
  cairo_t* cr = pot.cr();
  for (const double side : {-1.0, 1.0}) {
    pot.ellipse(40 + side * 34, 30, 6, 4);
    inked(pot, 0x3A3A3A);
  }
  cairo_move_to(cr, 8, 20);
  cairo_curve_to(cr, 4, 50, 20, 64, 40, 64);
  cairo_curve_to(cr, 60, 64, 76, 50, 72, 20);
  cairo_close_path(cr);
  inked(pot, 0x4A4A4A);
  // The rim ellipse (x 8 to 72) matches the body's top corners. The contents ellipse is smaller
  // and one pixel lower, so the rim's edge frames it.
  pot.ellipse(40, 20, 32, 7);
  inked(pot, 0x2A2A2A);
  pot.source(0x9BD35A, 0.9);
  pot.ellipse(40, 21, 28, 5);
  cairo_fill(cr);
  pot.source(0xFFFFFF, 0.25);
  pot.ellipse(20, 40, 4, 10);
  cairo_fill(cr);
  pot.save(out, "lkstrk/marmite/marmite.png");
}

void effects(const std::filesystem::path& out) {
  {
    // The soft glow goes down first; the white four-point star (outer 15, inner 4, giving thin
    // rays) is filled on top of it.
    Picture sparkle(32, 32);  // centre
    sparkle.softDisc(16, 16, 16, 0xFFF6C8, 0.8);
    star(sparkle, 16, 16, 15, 4, 4);
    sparkle.source(0xFFFFFF);
    cairo_fill(sparkle.cr());
    sparkle.save(out, "lkstrk/fx/etincelle.png");
  }
  {
    Picture particle(16, 16);
    particle.softDisc(8, 8, 8, 0xFFFFFF, 1);
    particle.save(out, "lkstrk/fx/particule.png");
  }
  {
    // The two bars overlap in the square from 8 to 16. The unoutlined square from 9 to 15, in the
    // same colour, repaints that middle over the lines the second bar left across the first.
    Picture cross(24, 24);  // centre
    cross.roundedRectangle(8, 2, 8, 20, 2);
    inked(cross, 0x5BE37A);
    cross.roundedRectangle(2, 8, 20, 8, 2);
    inked(cross, 0x5BE37A);
    cross.source(0x5BE37A);
    cairo_rectangle(cross.cr(), 9, 9, 6, 6);
    cairo_fill(cross.cr());
    cross.save(out, "lkstrk/fx/soin.png");
  }
  {
    // The outer and inner curves both run between (6, 30) and the tip at (62, 12), forming a
    // crescent. fill_preserve keeps the path, so the same shape is then stroked.
    Picture slash(64, 48);  // start of the cut at (10, 24)
    cairo_t* cr = slash.cr();
    cairo_move_to(cr, 6, 30);
    cairo_curve_to(cr, 24, 6, 48, 4, 62, 12);
    cairo_curve_to(cr, 46, 12, 26, 18, 6, 30);
    cairo_close_path(cr);
    slash.source(0xFFFFFF, 0.95);
    cairo_fill_preserve(cr);
    slash.source(0xFFE9A0);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    slash.save(out, "lkstrk/fx/coup.png");
  }
  {
    Picture bolt(128, 32);  // from its left end at (0, 16)
    cairo_t* cr = bolt.cr();
    bolt.softDisc(64, 16, 40, 0x7F8CFF, 0.35);
    // The first and last y values are 16, so the bolt starts and ends on the anchor's midline.
    const double ys[] = {16, 8, 22, 6, 24, 12, 18, 16};
    // The same zigzag is stroked twice: a wide coloured pass, then a narrow white core over it.
    // Round joins soften the corners.
    for (const auto& [width, colour] : {std::pair{6.0, 0x4556FFu}, std::pair{2.0, 0xFFFFFFu}}) {
      cairo_move_to(cr, 0, ys[0]);
      // x = i × 128 / 7 spreads the eight points over the full width, from 0 at i = 0 to 128 at i
      // = 7.
      for (int i = 1; i < 8; ++i) cairo_line_to(cr, i * 128.0 / 7, ys[i]);
      bolt.source(colour);
      cairo_set_line_width(cr, width);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
    }
    bolt.save(out, "lkstrk/fx/eclair.png");
  }
  {
    // White so that the clip's tint gives it its colour.
    Picture flame(32, 48);  // base at (16, 40)
    // The teardrop runs from its tip at (16, 2) to a rounded bottom near y 41. The soft disc at
    // (16, 34) then brightens the base.
    cairo_t* cr = flame.cr();
    cairo_move_to(cr, 16, 2);
    cairo_curve_to(cr, 22, 16, 30, 24, 28, 34);
    cairo_curve_to(cr, 26, 44, 6, 44, 4, 34);
    cairo_curve_to(cr, 2, 24, 12, 18, 16, 2);
    cairo_close_path(cr);
    flame.source(0xFFFFFF);
    cairo_fill(cr);
    flame.softDisc(16, 34, 9, 0xFFFFFF, 1);
    flame.save(out, "lkstrk/fx/flamme.png");
  }
  {
    Picture bubble(16, 16);  // centre; white, tinted by the clip
    bubble.ellipse(8, 8, 6.5, 6.5);
    bubble.source(0xFFFFFF, 0.55);
    // fill_preserve lets the same circle be filled at 0.55 alpha and then outlined. The small
    // highlight that follows is filled with the opaque white still set as the source.
    cairo_fill_preserve(bubble.cr());
    bubble.source(0xFFFFFF);
    cairo_set_line_width(bubble.cr(), 1.5);
    cairo_stroke(bubble.cr());
    bubble.ellipse(5.5, 5.5, 1.5, 1.5);
    cairo_fill(bubble.cr());
    bubble.save(out, "lkstrk/fx/bulle.png");
  }
  {
    Picture shield(96, 96);  // centre; a ring with notches, so that its turning shows
    cairo_t* cr = shield.cr();
    cairo_set_line_width(cr, 5);
    for (int i = 0; i < 6; ++i) {
      const double a = i * kTurn / 6;
      // Each arc is trimmed by 0.12 radians at both ends, leaving gaps of 0.24 radians between
      // arcs. Stroking inside the loop clears the path, so no connecting line is drawn from one
      // arc's end to the next arc's start.
      cairo_arc(cr, 48, 48, 42, a + 0.12, a + kTurn / 6 - 0.12);
      shield.source(0x8CE0FF, 0.9);
      cairo_stroke(cr);
    }
    // The faint disc is painted after the arcs, so it lies over them as well as over the middle.
    shield.softDisc(48, 48, 46, 0x8CE0FF, 0.25);
    shield.save(out, "lkstrk/fx/bouclier.png");
  }
  {
    Picture shard(24, 44);  // base at (12, 40)
    cairo_t* cr = shard.cr();
    // The diamond's tip is at (12, 2), it is widest at y 32, and its bottom is at (12, 42). The
    // sliver painted next is a highlight just right of the centre line.
    cairo_move_to(cr, 12, 2);
    cairo_line_to(cr, 21, 32);
    cairo_line_to(cr, 12, 42);
    cairo_line_to(cr, 3, 32);
    cairo_close_path(cr);
    inked(shard, 0xBFF4FF, 0.9);
    shard.source(0xFFFFFF, 0.8);
    cairo_move_to(cr, 12, 6);
    cairo_line_to(cr, 15, 30);
    cairo_line_to(cr, 12, 36);
    cairo_close_path(cr);
    cairo_fill(cr);
    shard.save(out, "lkstrk/fx/glace.png");
  }
  {
    Picture light(40, 40);  // centre
    light.softDisc(20, 20, 20, 0xFFFFFF, 0.9);
    light.save(out, "lkstrk/fx/lueur.png");
  }
  {
    Picture arrow(24, 30);  // tip at (12, 28)
    cairo_t* cr = arrow.cr();
    // The arrow points down: its head spans x 2 to 22 at y 16, and its shaft spans x 8 to 16.
    cairo_move_to(cr, 12, 28);
    cairo_line_to(cr, 22, 16);
    cairo_line_to(cr, 16, 16);
    cairo_line_to(cr, 16, 2);
    cairo_line_to(cr, 8, 2);
    cairo_line_to(cr, 8, 16);
    cairo_line_to(cr, 2, 16);
    cairo_close_path(cr);
    inked(arrow, palette::kGold);
    arrow.save(out, "lkstrk/fx/fleche.png");
  }
  {
    Picture sharedStar(16, 16);  // centre
    star(sharedStar, 8, 8, 7, 3, 5);
    inked(sharedStar, palette::kGold);
    sharedStar.save(out, "lkstrk/anim/etoile.png");
  }
}

}  // namespace

// Each call writes its own files under `out`, and none reads another's, so the order of the calls
// doesn't change the output.
void drawClipPictures(const std::filesystem::path& out) {
  player(out);
  slime(out);
  cookingPot(out);
  effects(out);
}

}  // namespace lks::content
