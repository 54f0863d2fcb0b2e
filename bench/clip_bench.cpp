// Frame cost of animated creatures natively: 1000 creatures of 8 moving parts each, every one advanced
// on the clock and its transforms updated, as the world does once per displayed frame.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/container.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace {

using namespace lks;

// A running animation of 8 parts, each turning, moving and scaling between keys over 24 frames.
std::string creatureEnTexte() {
  std::string enfants;
  for (int i = 0; i < 8; ++i) {
    const std::string x = std::to_string(i * 6 - 20), y = std::to_string(i % 3 * 10);
    enfants += std::string(i ? "," : "") + R"({"nom":"@partie)" + std::to_string(i) + R"(.png","acc":[0.5,0.5],"seq":[)" +
               R"({"plage":"0>12","bezier":[0.42,0,0.58,1],"px":)" + x + R"(,"py":)" + y + R"(,"r":-20,"ex":1.1},)" +
               R"({"plage":"12>24","px":)" + x + R"(,"py":)" + std::to_string(i % 3 * 10 - 6) + R"(,"r":25},)" +
               R"({"plage":"24,24","px":)" + x + R"(,"py":)" + y + R"(,"r":-20,"ex":1.1}]})";
  }
  return R"(C#source=perso/&&@course=A#{"clip":[{"nom":"course","nbImg":24,"evt":{"6":"pas","18":"pas"},"enfants":[)" +
         enfants + "]}]}";
}

void creaturesParImage(benchmark::State& state) {
  platform::VirtualClock::reset(0);
  ClipAnim::defBibliotheque("/absent/", "1");
  ClipAnim::ajouterCache("perso", std::make_unique<ClipAnim>(std::string_view(creatureEnTexte())));
  const ClipAnim& maitre = *ClipAnim::indexCacheClipAnim.at("perso");
  scene::Container monde;
  std::vector<ClipAnim*> creatures;
  for (int i = 0; i < state.range(0); ++i) {
    ClipAnim& creature = monde.addChild(maitre.cloner());
    creature.position.set(static_cast<float>(i % 40 * 20), static_cast<float>(i / 40 * 20));
    creature.jouerAnimation("course");
    creatures.push_back(&creature);
  }
  const std::clock_t debut = std::clock();
  for (auto _ : state) {
    platform::VirtualClock::advance(1000.0 / 60);
    const double maintenant = platform::nowMs();
    for (ClipAnim* creature : creatures) creature->boucle(maintenant);
    monde.updateTransform(scene::Space(), 1);
  }
  // The processor time alone, steadier than the wall clock's on a machine shared with other work.
  const double msProcesseur = 1000.0 * static_cast<double>(std::clock() - debut) / CLOCKS_PER_SEC;
  state.counters["ms_processeur"] = benchmark::Counter(msProcesseur, benchmark::Counter::kAvgIterations);
  state.counters["parties"] = static_cast<double>(state.range(0) * 8);
  ClipAnim::reinitialiser();
}
BENCHMARK(creaturesParImage)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
