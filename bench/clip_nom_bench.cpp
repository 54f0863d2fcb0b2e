// Name tags drawn natively: 200 mobiles' tags with their names and health bars, a tenth of them
// hurt or healed each frame so that bars hold, move, trail and flash, then the whole frame rendered.
// The bars' pictures are given in their demo sizes, as the world has them once loaded.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/_lksTrek/EtatTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/_mobile/ClipNomTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "platform/scene/gl_context.hpp"
#include "platform/scene/renderer.hpp"
#include "platform/scene/texture.hpp"
#include "platform/system/native/virtual_clock.hpp"

namespace {

using namespace lks;

constexpr double kImageMs = 1000.0 / 60;
constexpr int kSanteMax = 200;

struct ImageTag {
  const char* lien;
  int largeur, hauteur;
};
constexpr ImageTag kImagesTag[] = {{"interface/fv.png", 100, 10}, {"interface/v6.png", 10, 10},
                                   {"interface/c.png", 104, 14},  {"interface/tv.png", 12, 14},
                                   {"interface/vv.png", 16, 6},   {"interface/allie-mort.png", 20, 20}};

void donnerImagesTag() {
  for (const ImageTag& image : kImagesTag) {
    scene::Pixmap pixels(image.largeur, image.hauteur);
    for (std::size_t i = 0; i < pixels.pixels.size(); i += 4) pixels.pixels[i] = pixels.pixels[i + 3] = 255;
    LKSTrek::recupTextureDistante(image.lien)->base().setPixmap(std::move(pixels));
  }
}

void tagsSanteChangeante(benchmark::State& state) {
  auto context = scene::GlContext::create();
  if (!context) {
    state.SkipWithError("no OpenGL ES context without a display");
    return;
  }
  EtatTRK::reinitialiser();
  platform::VirtualClock::reset(0);
  donnerImagesTag();
  scene::Renderer renderer(*context, {.width = 1280, .height = 720});
  scene::Container scene;
  const int nombre = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<MobileTRK>> mobiles;
  std::vector<ClipNomTRK*> tags;
  std::vector<int> sante(nombre, kSanteMax);
  for (int i = 0; i < nombre; ++i) {
    auto mobile = std::make_unique<MobileTRK>();
    mobile->identifiantMobile = i + 1;
    mobile->estUnEnnemi = i % 2 == 0;
    auto tag = std::make_unique<ClipNomTRK>(*mobile);
    tag->afficherNom("Gluant " + std::to_string(i));
    tag->majSante(kSanteMax, kSanteMax, kSanteMax, 1 + i % 3, true);
    tag->position.set(static_cast<float>(60 + (i % 20) * 60), static_cast<float>(60 + (i / 20) * 66));
    tags.push_back(&scene.addChild(std::move(tag)));
    mobiles.push_back(std::move(mobile));
  }
  double temps = 0;
  int image = 0;
  for (auto _ : state) {
    temps += kImageMs;
    platform::VirtualClock::advance(kImageMs);
    // A tenth of the tags change each frame, in turn: hurt down to a quarter, then healed.
    for (int i = image % 10; i < nombre; i += 10) {
      const int avant = sante[i];
      sante[i] = avant > kSanteMax / 4 ? avant - 25 : kSanteMax;
      tags[i]->majSante(sante[i], avant, kSanteMax, 1 + i % 3, true);
    }
    for (ClipNomTRK* tag : tags) tag->boucle(temps, 1);
    renderer.render(scene);
    // Reading a pixel waits for the rasteriser, so that each frame is counted whole.
    benchmark::DoNotOptimize(renderer.readPixels({0, 0, 1, 1}));
    ++image;
  }
  state.counters["tags"] = nombre;
  state.counters["drawCalls"] = static_cast<double>(renderer.drawCalls());
  for (ClipNomTRK* tag : tags) scene.removeChild(*tag);
}
BENCHMARK(tagsSanteChangeante)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
