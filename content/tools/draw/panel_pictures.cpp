// The pictures of the game's panels: talent, job and skill icons, the job previews, the special rewards,
// the gift chest's gifts and frames, the experience bar, and the dialogue's frame and name plate.
#include <cmath>
#include <numbers>
#include <string>

#include "content/tools/draw/pictures.hpp"

namespace lks::content {
namespace {

// One colour per talent tree and per job, in the order of their codes.
constexpr std::uint32_t kTreeColours[] = {palette::kRed, palette::kGreen, palette::kBlue, palette::kGold};
constexpr std::uint32_t kJobColours[] = {palette::kWoodLight, palette::kGreen, palette::kRed};
constexpr const char* kJobInitials[] = {"B", "H", "Hu"};
constexpr const char* kRomanTiers[] = {"I", "II", "III", "IV", "V", "VI"};

// A rounded tile of `fill`, ink outlined, with `mark` written over it: talents and skills.
void tile(Picture& picture, std::uint32_t fill, const std::string& mark) {
  const double size = picture.width();
  picture.roundedRectangle(2, 2, size - 4, size - 4, size / 4);
  picture.inked(fill, 2.5);
  picture.softDisc(size / 2, size / 3, size / 2.5, 0xFFFFFF, 0.35);
  picture.outlinedText(mark, size / 2, size / 2, size * 0.38, palette::kPaleGreen, palette::kInk, 3);
}

void talents(const std::filesystem::path& out) {
  for (int tree = 1; tree <= 4; ++tree) {
    for (int tier = 1; tier <= 6; ++tier) {
      Picture icon(62, 62);
      tile(icon, kTreeColours[tree - 1], kRomanTiers[tier - 1]);
      icon.save(out, "lkstrk/interface/talent/" + std::to_string(tree * 10 + tier) + ".png");
    }
  }
  // The tree title's band.
  Picture title(320, 40);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 0, 40);
  cairo_pattern_add_color_stop_rgb(band, 0, 0.48, 0.30, 0.16);
  cairo_pattern_add_color_stop_rgb(band, 1, 0.29, 0.18, 0.09);
  cairo_set_source(title.cr(), band);
  cairo_paint(title.cr());
  cairo_pattern_destroy(band);
  title.source(palette::kGold);
  cairo_rectangle(title.cr(), 0, 36, 320, 4);
  cairo_fill(title.cr());
  title.save(out, "lkstrk/interface/titre-talent.png");
}

// Each job: a round badge with its initial, and a small scene for its preview (also its reward picture).
void jobs(const std::filesystem::path& out) {
  for (int job = 1; job <= 3; ++job) {
    const std::uint32_t colour = kJobColours[job - 1];
    Picture icon(70, 70);
    icon.ellipse(35, 35, 31, 31);
    icon.inked(colour, 3);
    icon.outlinedText(kJobInitials[job - 1], 35, 36, 28, palette::kPaleGreen, palette::kInk, 4);
    icon.save(out, "lkstrk/interface/metiers/icone-metier-" + std::to_string(job) + ".png");

    // 220 × 150: the job card (240 × 280) holds it with the job's header and skills, and the reward's two
    // texts (from y = -89 to 87 around its centre) stay clear of it.
    Picture preview(220, 150);
    cairo_t* cr = preview.cr();
    cairo_translate(cr, 0, -10);
    preview.roundedRectangle(2, 12, 216, 146, 14);
    preview.inked(0x2E4A1E, 3);
    preview.softDisc(110, 90, 100, colour, 0.8);
    // The job's tool: an anvil, a leaf or a bow.
    if (job == 1) {
      cairo_move_to(cr, 55, 70);
      cairo_line_to(cr, 175, 70);
      cairo_line_to(cr, 150, 100);
      cairo_line_to(cr, 135, 100);
      cairo_line_to(cr, 145, 135);
      cairo_line_to(cr, 80, 135);
      cairo_line_to(cr, 90, 100);
      cairo_line_to(cr, 70, 100);
      cairo_close_path(cr);
      preview.inked(0x555B63, 3);
    } else if (job == 2) {
      cairo_move_to(cr, 110, 25);
      cairo_curve_to(cr, 180, 55, 170, 125, 110, 145);
      cairo_curve_to(cr, 50, 125, 40, 55, 110, 25);
      preview.inked(palette::kGreen, 3);
      preview.source(palette::kInk);
      cairo_set_line_width(cr, 3);
      cairo_move_to(cr, 110, 35);
      cairo_line_to(cr, 110, 158);
      cairo_stroke(cr);
    } else {
      const double tip = std::numbers::pi / 2.6;
      cairo_arc(cr, 80, 85, 60, -tip, tip);
      preview.source(palette::kWoodDark);
      cairo_set_line_width(cr, 9);
      cairo_stroke(cr);
      preview.source(palette::kInk);
      cairo_set_line_width(cr, 2);
      cairo_move_to(cr, 80 + 60 * std::cos(tip), 85 - 60 * std::sin(tip));
      cairo_line_to(cr, 80 + 60 * std::cos(tip), 85 + 60 * std::sin(tip));
      cairo_stroke(cr);
    }
    preview.save(out, "lkstrk/interface/metiers/preview-metier-" + std::to_string(job) + ".png");
  }

  // The demo jobs' skills (codes 11, 12, 21, 22, 31).
  for (const int skill : {11, 12, 21, 22, 31}) {
    Picture icon(48, 48);
    tile(icon, kJobColours[skill / 10 - 1], std::to_string(skill % 10));
    icon.save(out, "lkstrk/comp/" + std::to_string(skill) + ".png");
  }

  // The padlock of a secondary job not yet open.
  Picture padlock(48, 56);
  cairo_t* cr = padlock.cr();
  cairo_arc(cr, 24, 22, 13, std::numbers::pi, 2 * std::numbers::pi);
  padlock.source(palette::kInk);
  cairo_set_line_width(cr, 9);
  cairo_stroke_preserve(cr);
  padlock.source(0xB0B0B0);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  padlock.roundedRectangle(6, 22, 36, 30, 5);
  padlock.inked(palette::kGold, 2.5);
  padlock.ellipse(24, 35, 4, 4);
  padlock.inked(palette::kInk, 1);
  padlock.save(out, "lkstrk/interface/metiers/cadenas.png");
}

// The special rewards and the gift chest: a star, a pouch and a key; the gifts are the chest's lantern,
// cloak and honey cake, each framed by its category's colour.
void rewardsAndGifts(const std::filesystem::path& out) {
  for (int reward = 1; reward <= 3; ++reward) {
    Picture icon(100, 100);
    cairo_t* cr = icon.cr();
    icon.softDisc(50, 50, 48, palette::kGold, 0.6);
    for (int point = 0; point < 10; ++point) {
      const double angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
      const double radius = point % 2 == 0 ? 38 - reward * 4 : 16;
      cairo_line_to(cr, 50 + radius * std::cos(angle), 50 + radius * std::sin(angle));
    }
    cairo_close_path(cr);
    icon.inked(kTreeColours[reward], 3);
    icon.save(out, "lkstrk/interface/recompense/icone-recompense-" + std::to_string(reward) + ".png");
  }

  for (int gift = 1; gift <= 3; ++gift) {
    Picture picture(100, 100);
    cairo_t* cr = picture.cr();
    picture.source(0x24331A);
    cairo_paint(cr);
    picture.softDisc(50, 50, 55, kTreeColours[gift], 0.5);
    if (gift == 1) {
      picture.softDisc(50, 52, 30, 0xFFE9A0, 0.9);
      picture.roundedRectangle(36, 34, 28, 38, 6);
      picture.inked(palette::kGold, 2.5, 0.6);
      picture.roundedRectangle(40, 26, 20, 8, 3);
      picture.inked(palette::kWoodDark, 2);
    } else if (gift == 2) {
      cairo_move_to(cr, 50, 18);
      cairo_line_to(cr, 80, 82);
      cairo_line_to(cr, 20, 82);
      cairo_close_path(cr);
      picture.inked(palette::kBlue, 3);
    } else {
      picture.ellipse(50, 62, 30, 14);
      picture.inked(palette::kWoodLight, 2.5);
      picture.ellipse(50, 50, 28, 16);
      picture.inked(palette::kGold, 2.5);
    }
    picture.saveJpeg(out, "lkstrk/interface/dons/" + std::to_string(gift) + ".jpg");

    Picture frame(110, 110);
    frame.roundedRectangle(4, 4, 102, 102, 10);
    frame.source(palette::kInk);
    cairo_set_line_width(frame.cr(), 8);
    cairo_stroke_preserve(frame.cr());
    frame.source(kTreeColours[gift]);
    cairo_set_line_width(frame.cr(), 4);
    cairo_stroke(frame.cr());
    frame.save(out, "lkstrk/interface/dons/cadres/" + std::to_string(gift) + ".png");
  }
}

// The experience bar's frame (549 × 114 with the bar's hole at (10, 43), 530 × 26), the level badge
// over it and the glow at the end of the filling.
void experienceBar(const std::filesystem::path& out) {
  Picture frame(549, 114);
  cairo_t* cr = frame.cr();
  frame.roundedRectangle(3, 36, 543, 40, 10);
  frame.roundedRectangle(10, 43, 530, 26, 3);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  frame.inked(palette::kWood, 2.5);
  frame.source(palette::kGold);
  cairo_set_line_width(cr, 2);
  frame.roundedRectangle(9, 42, 532, 28, 3);
  cairo_stroke(cr);
  frame.save(out, "lkstrk/interface/cadre_xp.png");

  Picture badge(100, 84);
  cr = badge.cr();
  for (int side = 0; side < 6; ++side) {
    const double angle = std::numbers::pi / 6 + side * std::numbers::pi / 3;
    cairo_line_to(cr, 50 + 46 * std::cos(angle), 42 + 40 * std::sin(angle));
  }
  cairo_close_path(cr);
  badge.inked(palette::kWoodDark, 3);
  badge.ellipse(50, 42, 30, 27);
  badge.inked(palette::kWood, 2);
  badge.save(out, "lkstrk/interface/xp_niveau.png");

  Picture glow(24, 26);
  glow.softDisc(12, 13, 13, 0xFFFFFF, 0.8);
  glow.save(out, "lkstrk/interface/xp_halo.png");
}

// The dialogue box's frame (cut 70 from the top and 100 from the sides), and the name plate's two
// ends (40 × 71) and its middle, repeated under the name.
void dialogue(const std::filesystem::path& out) {
  Picture frame(240, 140);
  frame.roundedRectangle(3, 3, 234, 180, 40);
  frame.source(palette::kInk);
  cairo_set_line_width(frame.cr(), 6);
  cairo_stroke_preserve(frame.cr());
  frame.source(palette::kGold);
  cairo_set_line_width(frame.cr(), 3);
  cairo_stroke(frame.cr());
  frame.save(out, "lkstrk/interface/dialogue/par9dialoguePNJ.png");

  constexpr double kTop = 8, kHeight = 55;
  const auto band = [&](Picture& plate) {
    cairo_t* cr = plate.cr();
    plate.source(palette::kWoodDark);
    cairo_fill_preserve(cr);
    plate.source(palette::kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  };
  Picture left(40, 71);
  left.roundedRectangle(3, kTop, 60, kHeight, 18);
  band(left);
  left.save(out, "lkstrk/interface/dialogue/noms_left.png");
  Picture right(40, 71);
  right.roundedRectangle(-23, kTop, 60, kHeight, 18);
  band(right);
  right.save(out, "lkstrk/interface/dialogue/noms_right.png");
  Picture middle(8, 71);
  cairo_rectangle(middle.cr(), -4, kTop, 16, kHeight);
  band(middle);
  middle.save(out, "lkstrk/interface/dialogue/noms_mid.png");
}

}  // namespace

void drawPanelPictures(const std::filesystem::path& out) {
  talents(out);
  jobs(out);
  rewardsAndGifts(out);
  experienceBar(out);
  dialogue(out);
}

}  // namespace lks::content
