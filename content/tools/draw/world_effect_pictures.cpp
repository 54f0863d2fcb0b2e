// The pictures of the world's effects: ground marks, the area previews of skills (also the mobiles'
// auras) and the lights mobiles cast. White so that the server's tints colour them; small, since the
// game scales them to each radius.
#include <cmath>
#include <numbers>

#include "content/tools/draw/pictures.hpp"

namespace lks::content {
namespace {

constexpr int kSide = 128;
constexpr double kCentre = kSide / 2.0;

// A ring at `radius`, fading out across `width` pixels on both sides.
void ring(Picture& picture, double radius, double width, double alpha) {
  picture.eachPixel([&](int x, int y) {
    const double d = std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre);
    const double a = alpha * std::max(0.0, 1 - std::abs(d - radius) / width);
    return static_cast<std::uint32_t>(std::lround(a * 255)) << 24 | 0xFFFFFFu;
  });
}

}  // namespace

void drawWorldEffectPictures(const std::filesystem::path& out) {
  {
    // Ground mark 1: a shockwave ring; 2: a soft scorch disc.
    Picture onde(kSide, kSide);
    ring(onde, kCentre - 6, 6, 1);
    onde.save(out, "lkstrk/fxsol/1.png");
    Picture tache(kSide, kSide);
    tache.softDisc(kCentre, kCentre, kCentre, 0xFFFFFF, 0.9);
    tache.save(out, "lkstrk/fxsol/2.png");
  }
  {
    // Area previews: an outlined disc with four notches that show its turn, per type.
    for (const int type : {1, 2}) {
      Picture zone(kSide, kSide);
      ring(zone, kCentre - 4, 4, 1);
      cairo_t* cr = zone.cr();
      zone.source(type == 1 ? 0x66E0FF : 0xFF5A3C, 0.25);
      cairo_arc(cr, kCentre, kCentre, kCentre - 6, 0, 2 * std::numbers::pi);
      cairo_fill(cr);
      zone.source(0xFFFFFF, 0.9);
      cairo_set_line_width(cr, 4);
      for (int i = 0; i < 4; ++i) {
        const double a = i * std::numbers::pi / 2;
        cairo_move_to(cr, kCentre + std::cos(a) * (kCentre - 18), kCentre + std::sin(a) * (kCentre - 18));
        cairo_line_to(cr, kCentre + std::cos(a) * (kCentre - 4), kCentre + std::sin(a) * (kCentre - 4));
      }
      cairo_stroke(cr);
      zone.save(out, "lkstrk/interface/zone/z" + std::to_string(type) + ".png");
    }
    // The duration disc, filled; tinted by type.
    Picture disque(kSide, kSide);
    disque.source(0xFFFFFF, 0.6);
    cairo_arc(disque.cr(), kCentre, kCentre, kCentre - 6, 0, 2 * std::numbers::pi);
    cairo_fill(disque.cr());
    disque.save(out, "lkstrk/interface/zone/zi.png");
  }
  {
    // The light a mobile casts, shape 0: a soft white disc of radius 100, tinted by the game.
    Picture lumiere(200, 200);
    lumiere.softDisc(100, 100, 100, 0xFFFFFF, 1);
    lumiere.save(out, "lkstrk/fx/lum0.png");
  }
}

}  // namespace lks::content
