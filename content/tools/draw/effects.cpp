// The start-up pictures the world's filters and effects sample: water foam and distortion, the
// camouflage mask and particle, weapon trails, the mobiles' shadow and the see-through hole's mask.
#include <cmath>
#include <numbers>

#include "content/tools/draw/pictures.hpp"

namespace lks::content {
namespace {

std::uint32_t grey(double level, double alpha = 1) {
  const auto v = static_cast<std::uint32_t>(std::lround(level * 255));
  return static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24 | v << 16 | v << 8 | v;
}


}  // namespace

void drawEffects(const std::filesystem::path& out) {
  constexpr int kTile = 256;
  {
    // Foam: bright crests of a noise field, transparent elsewhere; repeats for the water layer.
    Picture foam(kTile, kTile);
    foam.eachPixel([](int x, int y) {
      const double n = tileableNoise(x, y, kTile, 3);
      const double crest = std::pow(std::max(0.0, (n - 0.55) / 0.45), 1.5);
      return grey(1, crest);
    });
    foam.save(out, "ressources/effets/ecume.png");
  }
  for (const auto& [name, seed] : {std::pair{"distorsion", 7u}, std::pair{"distorsion2", 11u}}) {
    // Distortion maps: red and green carry the x and y offsets around mid-grey.
    Picture map(kTile, kTile);
    map.eachPixel([seed](int x, int y) {
      const auto dx = static_cast<std::uint32_t>(std::lround(tileableNoise(x, y, kTile, seed) * 255));
      const auto dy = static_cast<std::uint32_t>(std::lround(tileableNoise(x, y, kTile, seed + 1) * 255));
      return 0xFF000000u | dx << 16 | dy << 8 | 0x80;
    });
    map.save(out, std::string("ressources/effets/") + name + ".png");
  }
  {
    Picture mask(kTile, kTile);
    mask.eachPixel([](int x, int y) {
      const double n = tileableNoise(x, y, kTile, 5);
      return grey(n > 0.5 ? 0.35 + 0.65 * (n - 0.5) * 2 : 0.1);
    });
    mask.save(out, "ressources/effets/masque-camouflage.png");
  }
  {
    Picture particle(32, 32);
    particle.softDisc(16, 16, 16, 0xFFFFFF, 1);
    particle.save(out, "ressources/effets/particule-camouflage.png");
  }
  {
    // A trail segment: white along its length, fading towards its edges across it.
    Picture line(64, 16);
    line.eachPixel([](int, int y) {
      const double across = std::abs((y + 0.5) / 8.0 - 1);
      return grey(1, std::pow(1 - across, 1.5));
    });
    line.save(out, "ressources/effets/trainee_ligne.png");
    Picture end(16, 16);
    end.eachPixel([](int x, int y) {
      const double d = std::hypot(x + 0.5, (y + 0.5) - 8) / 8.0;
      return grey(1, x < 8 ? std::pow(std::max(0.0, 1 - d), 1.5) : 0);
    });
    end.save(out, "ressources/effets/trainee_bout.png");
  }
  {
    // The shadow under a mobile: an ellipse 124 pixels wide centred on (64, 15), where the game pins
    // it under the feet.
    Picture shadow(128, 30);
    cairo_save(shadow.cr());
    cairo_translate(shadow.cr(), 64, 15);
    cairo_scale(shadow.cr(), 2, 15.0 / 31);
    shadow.softDisc(0, 0, 31, 0x000000, 0.6);
    cairo_restore(shadow.cr());
    shadow.save(out, "ressources/ombre.png");
  }
  {
    Picture hole(256, 256);
    hole.softDisc(128, 128, 128, 0xFFFFFF, 1);
    hole.save(out, "lkstrk/fx/transparence_picto/masque.png");
  }
}

}  // namespace lks::content
