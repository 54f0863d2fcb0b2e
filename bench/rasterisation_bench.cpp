// Drawing a demo effect's frames ahead of time: microseconds per frame, its pictures read from the
// built demo content.
#include <benchmark/benchmark.h>

#include <chrono>

#include "content/tools/clips/clip_writer.hpp"
#include "platform/scene/gl_context.hpp"
#include "platform/scene/renderer.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

void rasterisationParImage(benchmark::State& state) {
  auto contexte = scene::GlContext::create();
  if (!contexte) {
    state.SkipWithError("no OpenGL ES context without a display");
    return;
  }
  scene::Renderer rendu(*contexte, {.width = 256, .height = 256});
  ClipAnim::BIBLIOTHEQUE = LKS_CONTENT_DIR "/lkstrk/";
  ClipAnim::BIBLIOTHEQUE_DIVERS = ClipAnim::BIBLIOTHEQUE + "anim/";
  ClipAnim::VERSION_IMAGE.clear();  // files, not addresses
  const auto enregistrement = content::writeClipRecord(LKS_DEMO_CLIPS "/fx/flamme.clip");
  double millisecondes = 0;
  double images = 0;
  for (auto _ : state) {
    ChaineOctet donnees(enregistrement);
    ClipAnim clip(donnees);
    const auto debut = std::chrono::steady_clock::now();
    clip.rasterisation(rendu);
    benchmark::DoNotOptimize(rendu.readPixels({0, 0, 1, 1}));  // waits for the drawing to finish
    millisecondes += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
    images += clip.nombreImage;
  }
  state.counters["us_par_image"] = 1000 * millisecondes / images;
  ClipAnim::reinitialiser();
}
BENCHMARK(rasterisationParImage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lks
