// The intro's painted scene: a meadow under the sky, the grass in front, and the five characters in one
// round, outlined cartoon style; the design space is 1920 × 1080 and the scenery overflows it by 100.
#include <array>
#include <cmath>
#include <numbers>

#include "content/tools/draw/pictures.hpp"

namespace lks::content {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// These aliases keep the character code short.
constexpr std::uint32_t kOutline = palette::kInk;
constexpr std::uint32_t kSkin = palette::kSkin;
// The outline width at the intro's design scale. limb() also uses it as the width of the outline
// border on each side of a limb.
constexpr double kLine = 7;

void inked(Picture& p, std::uint32_t fill, double alpha = 1) { p.inked(fill, kLine, alpha); }

// A thick limb from (x0, y0) to (x1, y1), outlined, with a round end of `end` colour.
void limb(Picture& p, double x0, double y0, double x1, double y1, double width, std::uint32_t colour,
          std::uint32_t end) {
  // The segment is stroked twice: first in the outline colour at width + 2 × kLine, then in
  // `colour` at `width`, so a kLine border shows all round. The round cap set here stays on the
  // context for later strokes on the same picture, such as the smile.
  cairo_t* cr = p.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  p.source(kOutline);
  cairo_set_line_width(cr, width + 2 * kLine);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
  p.source(colour);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
  // The end ball's radius of 0.62 × width is wider than the limb's half-width, so hands and feet
  // bulge past the limb.
  p.ellipse(x1, y1, width * 0.62, width * 0.62);
  inked(p, end);
}

// A standing character whose feet are at (x, ground), `height` tall; returns where its hands and head
// are, for the accessories.
struct Body {
  // The head's centre and radius and both hand positions, in picture pixels.
  double headX, headY, headR;
  double leftHandX, leftHandY, rightHandX, rightHandY;
};

// The hand offsets are multiplied by the body height and added to the shoulder point. For the
// warrior's right hand, {0.12, −0.18} at height 470 means 56.4 pixels right of and 84.6 pixels
// above the right shoulder.
struct Outfit {
  std::uint32_t top, trousers, hair;
  double leftHand[2];   // hands relative to the shoulders, in body heights
  double rightHand[2];
};

// For example, the warrior (ground 562, height 470) gets r = 94, headY = 186, neck 270.6,
// shoulders 298.8, hips 439.8 and halfBody 79.9.
Body character(Picture& p, double x, double ground, double height, const Outfit& outfit) {
  cairo_t* cr = p.cr();
  const double r = height * 0.2;
  // Placing the head's centre here puts its top (headY − r) exactly `height` above the ground.
  const double headY = ground - height + r;
  const double neck = headY + r * 0.9;
  const double hips = ground - height * 0.26;
  const double shoulderY = neck + height * 0.06;
  const double halfBody = height * 0.17;

  // The ground shadow is drawn first, so every other part covers it.
  p.source(0x000000, 0.25);
  p.ellipse(x, ground, height * 0.28, height * 0.05);
  cairo_fill(cr);

  // The legs are drawn before the trunk, so the trunk's hem covers their tops. The end colour of
  // kOutline makes the feet ink balls.
  for (const double side : {-1.0, 1.0}) {
    limb(p, x + side * halfBody * 0.5, hips, x + side * halfBody * 0.6, ground - height * 0.04, height * 0.1,
         outfit.trousers, kOutline);
  }
  // The trunk: wider at the bottom, like a bell.
  cairo_move_to(cr, x - halfBody * 0.8, shoulderY - height * 0.02);
  // The left side widens from 0.8 × halfBody at the shoulders to 1.3 × halfBody at the hem, 0.05 ×
  // height below the hips. The right side mirrors it.
  cairo_curve_to(cr, x - halfBody * 1.2, hips - height * 0.1, x - halfBody * 1.4, hips, x - halfBody * 1.3,
                 hips + height * 0.05);
  cairo_line_to(cr, x + halfBody * 1.3, hips + height * 0.05);
  cairo_curve_to(cr, x + halfBody * 1.4, hips, x + halfBody * 1.2, hips - height * 0.1, x + halfBody * 0.8,
                 shoulderY - height * 0.02);
  cairo_close_path(cr);
  inked(p, outfit.top);

  const double leftX = x - halfBody * 0.9, rightX = x + halfBody * 0.9;
  // The hand positions are computed once, used for the arms drawn next, and returned so the
  // accessories land on the same points.
  Body body{x, headY, r,
            leftX + outfit.leftHand[0] * height, shoulderY + outfit.leftHand[1] * height,
            rightX + outfit.rightHand[0] * height, shoulderY + outfit.rightHand[1] * height};
  // The arms come after the trunk so they lie over it, ending in skin-coloured hands.
  limb(p, leftX, shoulderY, body.leftHandX, body.leftHandY, height * 0.08, outfit.top, kSkin);
  limb(p, rightX, shoulderY, body.rightHandX, body.rightHandY, height * 0.08, outfit.top, kSkin);

  // Head: hair behind, face, eyes with a glint, cheeks and a smile.
  p.ellipse(x, headY - r * 0.1, r * 1.08, r * 1.05);
  inked(p, outfit.hair);
  p.ellipse(x, headY + r * 0.08, r * 0.95, r * 0.88);
  inked(p, kSkin);
  for (const double side : {-1.0, 1.0}) {
    p.source(kOutline);
    p.ellipse(x + side * r * 0.36, headY + r * 0.05, r * 0.11, r * 0.16);
    cairo_fill(cr);
    p.source(0xFFFFFF);
    p.ellipse(x + side * r * 0.36 + r * 0.03, headY - r * 0.02, r * 0.04, r * 0.05);
    cairo_fill(cr);
    p.source(0xF08080, 0.6);
    p.ellipse(x + side * r * 0.58, headY + r * 0.35, r * 0.13, r * 0.08);
    cairo_fill(cr);
  }
  p.source(kOutline);
  // The mouth arc from 0.15π to 0.85π is the lower part of a circle, which makes a smile.
  cairo_set_line_width(cr, kLine * 0.8);
  cairo_arc(cr, x, headY + r * 0.3, r * 0.22, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi);
  cairo_stroke(cr);
  // A fringe over the forehead.
  cairo_move_to(cr, x - r * 0.95, headY - r * 0.05);
  cairo_curve_to(cr, x - r * 0.6, headY - r * 0.75, x + r * 0.6, headY - r * 0.75, x + r * 0.95, headY - r * 0.05);
  cairo_curve_to(cr, x + r * 0.5, headY - r * 0.45, x - r * 0.2, headY - r * 0.35, x - r * 0.95, headY - r * 0.05);
  cairo_close_path(cr);
  inked(p, outfit.hair);
  return body;
}

void warrior(const std::filesystem::path& out) {
  Picture p(1000, 640);
  cairo_t* cr = p.cr();
  const Outfit outfit{palette::kRed, 0x5B4A3A, 0x6B3B1E, {-0.18, 0.12}, {0.12, -0.18}};
  const Body body = character(p, 538, 562, 470, outfit);
  // The sword raised in the right hand, the hand closed over its grip.
  cairo_save(cr);
  // The translation and rotation let the sword be drawn in its own coordinates, with the blade
  // pointing up from the hand. The restore that follows returns to picture coordinates.
  cairo_translate(cr, body.rightHandX, body.rightHandY);
  cairo_rotate(cr, 0.45);
  cairo_move_to(cr, -22, -40);
  cairo_line_to(cr, -22, -220);
  cairo_line_to(cr, 0, -262);
  cairo_line_to(cr, 22, -220);
  cairo_line_to(cr, 22, -40);
  cairo_close_path(cr);
  inked(p, 0xDDE6EE);
  p.roundedRectangle(-70, -48, 140, 28, 12);
  inked(p, palette::kGold);
  p.roundedRectangle(-13, -24, 26, 70, 10);
  inked(p, palette::kWood);
  cairo_restore(cr);
  // The hand is redrawn in picture coordinates over the grip, so it appears closed around the
  // sword.
  p.ellipse(body.rightHandX, body.rightHandY, 25, 25);
  inked(p, kSkin);
  // A round shield on the left arm, and a helmet with a plume.
  p.ellipse(body.leftHandX - 10, body.leftHandY, 95, 105);
  inked(p, palette::kBlue);
  p.ellipse(body.leftHandX - 10, body.leftHandY, 55, 62);
  inked(p, palette::kGold);
  // The helmet dome spans 1.1r either side of the head, from 0.2r above the head's centre up to
  // controls 1.5r above it.
  cairo_move_to(cr, body.headX - body.headR * 1.1, body.headY - body.headR * 0.2);
  cairo_curve_to(cr, body.headX - body.headR * 1.1, body.headY - body.headR * 1.5, body.headX + body.headR * 1.1,
                 body.headY - body.headR * 1.5, body.headX + body.headR * 1.1, body.headY - body.headR * 0.2);
  cairo_close_path(cr);
  inked(p, 0xB8C4CE);
  // The plume sweeps from the helmet's top to 150 pixels left of the head's centre.
  cairo_move_to(cr, body.headX, body.headY - body.headR * 1.1);
  cairo_curve_to(cr, body.headX - 20, body.headY - body.headR * 2, body.headX - 120, body.headY - body.headR * 1.8,
                 body.headX - 150, body.headY - body.headR * 1.2);
  cairo_curve_to(cr, body.headX - 90, body.headY - body.headR * 1.4, body.headX - 30, body.headY - body.headR * 1.3,
                 body.headX, body.headY - body.headR * 1.1);
  inked(p, palette::kRed);
  p.save(out, "lkstrk/interface/intro/guerrier.png");
}

void botanist(const std::filesystem::path& out) {
  Picture p(680, 460);
  cairo_t* cr = p.cr();
  const Outfit outfit{palette::kGreen, 0x6D5A3C, 0xC9892F, {-0.06, 0.2}, {0.2, 0.2}};
  const Body body = character(p, 338, 402, 360, outfit);
  // A wide straw hat with a leaf, and a potted flower held in both hands.
  p.ellipse(body.headX, body.headY - body.headR * 0.55, body.headR * 1.7, body.headR * 0.35);
  inked(p, 0xE9C46A);
  p.ellipse(body.headX, body.headY - body.headR * 0.85, body.headR * 0.85, body.headR * 0.5);
  inked(p, 0xE9C46A);
  p.ellipse(body.headX + body.headR * 0.7, body.headY - body.headR * 1.2, 26, 12);
  inked(p, palette::kGreen);
  // The pot sits 10 pixels right of the right hand. It narrows from 100 pixels wide at its top to
  // 76 at its base.
  const double potX = body.rightHandX + 10, potY = body.rightHandY;
  cairo_move_to(cr, potX - 50, potY - 20);
  cairo_line_to(cr, potX + 50, potY - 20);
  cairo_line_to(cr, potX + 38, potY + 50);
  cairo_line_to(cr, potX - 38, potY + 50);
  cairo_close_path(cr);
  inked(p, 0xC66B3D);
  // The same colour at both ends gives the stem no distinct end ball. The stem reaches potY − 80,
  // just below the flower's centre at potY − 88.
  limb(p, potX, potY - 20, potX + 4, potY - 80, 10, 0x3E7A2A, 0x3E7A2A);
  // Five petals sit a fifth of a turn apart on a 26-pixel circle; the gold centre is drawn over
  // their inner edges.
  for (int i = 0; i < 5; ++i) {
    const double a = i * kTurn / 5;
    p.ellipse(potX + 4 + 26 * std::cos(a), potY - 88 + 26 * std::sin(a), 20, 20);
    inked(p, 0x7B5CD6);
  }
  p.ellipse(potX + 4, potY - 88, 16, 16);
  inked(p, palette::kGold);
  p.save(out, "lkstrk/interface/intro/botaniste.png");
}

void reporter(const std::filesystem::path& out) {
  Picture p(560, 440);
  cairo_t* cr = p.cr();
  const Outfit outfit{palette::kBlue, 0x34495E, 0x3B2A20, {-0.16, -0.02}, {0.1, 0.14}};
  const Body body = character(p, 277, 389, 350, outfit);
  // A cap and a microphone held out, a notebook in the other hand.
  cairo_move_to(cr, body.headX - body.headR, body.headY - body.headR * 0.3);
  cairo_curve_to(cr, body.headX - body.headR, body.headY - body.headR * 1.4, body.headX + body.headR,
                 body.headY - body.headR * 1.4, body.headX + body.headR, body.headY - body.headR * 0.3);
  cairo_line_to(cr, body.headX + body.headR * 1.6, body.headY - body.headR * 0.25);
  cairo_close_path(cr);
  inked(p, palette::kRed);
  // The microphone's handle runs up and left from the left hand; its head is placed just past the
  // handle's end.
  limb(p, body.leftHandX, body.leftHandY, body.leftHandX - 30, body.leftHandY - 50, 12, 0x333333, 0x333333);
  p.ellipse(body.leftHandX - 36, body.leftHandY - 62, 22, 22);
  inked(p, 0x9AA5AE);
  cairo_save(cr);
  // The notebook is tilted by 0.25 radians about a point just right of the right hand.
  cairo_translate(cr, body.rightHandX + 10, body.rightHandY);
  cairo_rotate(cr, 0.25);
  p.roundedRectangle(-30, -40, 60, 76, 6);
  inked(p, 0xF4F1E8);
  cairo_restore(cr);
  p.save(out, "lkstrk/interface/intro/journaliste.png");
}

void cook(const std::filesystem::path& out) {
  Picture p(660, 420);
  const Outfit outfit{0xF4F4F0, 0x40434A, 0x2F2A28, {-0.14, 0.12}, {0.16, -0.2}};
  const Body body = character(p, 331, 365, 270, outfit);
  // A tall chef's hat, a red scarf and a ladle raised high.
  p.roundedRectangle(body.headX - body.headR * 0.75, body.headY - body.headR * 1.9, body.headR * 1.5,
                     body.headR * 1.2, 12);
  inked(p, 0xFFFFFF);
  for (const double dx : {-0.5, 0.0, 0.5}) {
    p.ellipse(body.headX + dx * body.headR, body.headY - body.headR * 1.95, body.headR * 0.45, body.headR * 0.4);
    inked(p, 0xFFFFFF);
  }
  // At 1.05r below the head's centre, the scarf sits over the neck.
  p.ellipse(body.headX, body.headY + body.headR * 1.05, body.headR * 0.6, body.headR * 0.18);
  inked(p, palette::kRed);
  // The ladle's handle reaches 40 right and 90 up from the hand, and its bowl is placed just
  // beyond the handle's end.
  limb(p, body.rightHandX, body.rightHandY, body.rightHandX + 40, body.rightHandY - 90, 9, 0xB0B7BF, 0xB0B7BF);
  p.ellipse(body.rightHandX + 48, body.rightHandY - 104, 26, 20);
  inked(p, 0xB0B7BF);
  p.save(out, "lkstrk/interface/intro/cuistot.png");
}

void dragonfly(const std::filesystem::path& out) {
  Picture p(300, 200);
  cairo_t* cr = p.cr();
  // Four see-through wings, then the body, slanting up to the head.
  for (const double side : {-1.0, 1.0}) {
    for (const double offset : {0.0, 1.0}) {
      cairo_save(cr);
      // Each wing root sits either side of the body. The rear wing is 18 pixels lower and turned
      // 0.3 radians further, and the ellipse centred at side × 70 extends the wing outward from
      // its root.
      cairo_translate(cr, 150 + side * 10, 80 + offset * 18);
      cairo_rotate(cr, side * (0.25 + offset * 0.3));
      p.ellipse(side * 70, 0, 72, 18);
      // Cairo fixes path coordinates as they are added, so restoring here keeps the rotated wing
      // shape while inking it under the picture's normal transform.
      cairo_restore(cr);
      inked(p, 0xCFEFFF, 0.55);
    }
  }
  cairo_move_to(cr, 150, 90);
  cairo_curve_to(cr, 160, 130, 150, 170, 140, 190);
  p.source(kOutline);
  cairo_set_line_width(cr, 22);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // stroke_preserve keeps the curve so it can be stroked again: 22 wide in ink, then 10 wide in
  // the body colour.
  cairo_stroke_preserve(cr);
  p.source(0x2FA7A0);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  // The head, drawn after the wings and the body, covers the wing roots; the two eyes go on top of
  // it.
  p.ellipse(150, 80, 20, 26);
  inked(p, 0x2FA7A0);
  for (const double side : {-1.0, 1.0}) {
    p.ellipse(150 + side * 14, 56, 14, 14);
    inked(p, palette::kRed);
  }
  p.save(out, "lkstrk/interface/intro/libellule.png");
}

void scenery(const std::filesystem::path& out) {
  // 2120 × 1280 is the 1920 × 1080 design space plus 100 on each side.
  constexpr int kWidth = 2120, kHeight = 1280;
  {
    Picture sky(kWidth, kHeight);
    cairo_t* cr = sky.cr();
    // The gradient runs from the top to the bottom with three stops. The context keeps its own
    // reference to the pattern, so this one is released once it is set.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, kHeight);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.36, 0.62, 0.86);
    cairo_pattern_add_color_stop_rgb(gradient, 0.55, 0.80, 0.91, 0.96);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.98, 0.93, 0.80);
    cairo_set_source(cr, gradient);
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
    sky.source(0xFFFFFF, 0.85);
    // There are four clouds, each made of four overlapping ellipses 1.3 times wider than tall, all
    // scaled by s. Filling leaves the source unchanged, so the one white source set above serves
    // every ellipse.
    for (const auto& [x, y, s] : {std::array{260.0, 240.0, 1.0}, {1500.0, 170.0, 1.3}, {1900.0, 380.0, 0.8},
                                  {820.0, 120.0, 0.7}}) {
      for (const auto& [dx, dy, r] : {std::array{0.0, 0.0, 60.0}, {60.0, -20.0, 70.0}, {130.0, 5.0, 55.0},
                                      {65.0, 25.0, 60.0}}) {
        sky.ellipse(x + dx * s, y + dy * s, r * s * 1.3, r * s);
        cairo_fill(cr);
      }
    }
    // Three rows of hills, paler with distance; the right one rises to the reporter's place.
    const std::array<std::uint32_t, 3> colours{0x9CC7B8, 0x86B85A, palette::kGreen};
    const std::array<double, 3> heights{620, 760, 900};
    // The rows are drawn from far to near, so nearer hills cover farther ones. Each row is a
    // polygon from the bottom-left corner, through a point every 20 pixels, to the bottom-right
    // corner.
    for (std::size_t row = 0; row < colours.size(); ++row) {
      cairo_move_to(cr, 0, kHeight);
      for (int x = 0; x <= kWidth; x += 20) {
        // Nearer rows get longer waves and lower amplitudes (50, 40, then 30), plus a 12-pixel
        // ripple.
        const double hill = std::sin(x / (260.0 + 90 * row) + row * 1.7) * (50 - 10 * row) +
                            std::sin(x / 97.0 + row) * 12;
        // A bell-shaped bump on the nearest row only: 110 pixels high at x 1750, falling to about
        // 40 at 1750 ± 260.
        const double rise = row == 2 ? 110 * std::exp(-std::pow((x - 1750) / 260.0, 2)) : 0;
        cairo_line_to(cr, x, heights[row] - hill - rise);
      }
      cairo_line_to(cr, kWidth, kHeight);
      cairo_close_path(cr);
      sky.source(colours[row]);
      cairo_fill(cr);
    }
    // Larkspur spikes dotted over the near hill.
    for (int i = 0; i < 60; ++i) {
      // The positions come from fixed arithmetic, so every run draws the same spikes. For i = 1, x
      // = 425 and y = 920 + 85 = 1005; y always stays between 920 and 1220.
      const double x = std::fmod(i * 383.7 + i * i * 41.3, kWidth);
      const double y = 920 + std::fmod(i * i * 71.9 + i * 13.1, 300);
      // Each spike is four dots rising 11 pixels at a time, shrinking from radius 7 to 4 and
      // alternating 4 pixels left and right between two colours.
      for (int k = 0; k < 4; ++k) {
        sky.source(k % 2 == 0 ? 0x7B5CD6 : 0x9A7BEA);
        sky.ellipse(x + (k % 2 == 0 ? -4 : 4), y - k * 11, 7 - k, 7 - k);
        cairo_fill(cr);
      }
    }
    // cairo_paint covered the whole canvas with the gradient, so the sky has no transparency for
    // JPEG to drop.
    sky.saveJpeg(out, "lkstrk/interface/intro/fond.jpg");
  }
  {
    Picture grass(kWidth, kHeight);
    cairo_t* cr = grass.cr();
    // The second layer is darker, 60 pixels lower and drawn later, so it sits in front. Blades run
    // from x −20 to width + 20, so the edges are covered too.
    for (int layer = 0; layer < 2; ++layer) {
      grass.source(layer == 0 ? 0x5E9E33 : 0x3F7A22);
      for (int x = -20; x < kWidth + 20; x += 14) {
        const double base = kHeight - 120 + layer * 60;
        // A blade's height ranges over 90 ± 60 ± 30, so from 0 to 180 pixels, and its tip leans up
        // to 25 pixels either way.
        const double tall = 90 + 60 * std::sin(x * 0.037 + layer) + 30 * std::sin(x * 0.11);
        const double lean = 25 * std::sin(x * 0.05 + layer * 2);
        cairo_move_to(cr, x - 12, base + 20);
        cairo_curve_to(cr, x - 4, base - tall * 0.5, x + lean * 0.5, base - tall * 0.8, x + lean, base - tall);
        cairo_curve_to(cr, x + lean * 0.4, base - tall * 0.7, x + 8, base - tall * 0.4, x + 12, base + 20);
        cairo_close_path(cr);
        cairo_fill(cr);
      }
      // A solid strip from just above the blade bases down past the bottom edge fills the ground
      // under the blades.
      cairo_rectangle(cr, 0, kHeight - 110 + layer * 60, kWidth, 200);
      cairo_fill(cr);
    }
    grass.save(out, "lkstrk/interface/intro/herbe.png");
  }
}

}  // namespace

// Each call writes its own file under `out`, so the order of the calls doesn't affect the output.
void drawIntro(const std::filesystem::path& out) {
  scenery(out);
  warrior(out);
  botanist(out);
  reporter(out);
  cook(out);
  dragonfly(out);
}

}  // namespace lks::content
