// The emote wheel's ten faces: a round face each, told apart by the colour and the mouth.
#include <numbers>
#include <string>

#include "content/tools/draw/pictures.hpp"

namespace lks::content {

void drawEmotePictures(const std::filesystem::path& out) {
  constexpr int kSize = 40;
  constexpr std::uint32_t kFaces[] = {palette::kGold, palette::kPaleGreen, palette::kBlue, palette::kRed, palette::kSkin};
  for (int n = 1; n <= 10; ++n) {
    Picture face(kSize, kSize);
    face.ellipse(20, 20, 17, 17);
    face.inked(kFaces[(n - 1) % 5], 2);
    face.ellipse(14, 16, 2.5, 3.5);
    face.ellipse(26, 16, 2.5, 3.5);
    face.inked(palette::kInk, 1);
    // Smiles for the first five, frowns for the others, wider as n grows.
    const double width = 4 + (n - 1) % 5 * 1.5;
    if (n <= 5) {
      cairo_arc(face.cr(), 20, 22, width, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi);
    } else {
      cairo_arc(face.cr(), 20, 32, width, 1.15 * std::numbers::pi, 1.85 * std::numbers::pi);
    }
    face.source(palette::kInk);
    cairo_set_line_width(face.cr(), 2);
    cairo_stroke(face.cr());
    face.save(out, "lkstrk/interface/emote/T" + std::to_string(n) + ".png");
  }
}

}  // namespace lks::content
