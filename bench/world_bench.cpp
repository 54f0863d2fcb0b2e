// One world frame natively: 1000 mobiles walking and standing among 10 000 flat decorations, with the
// camera following the player: sector visibility, mobile updates, projection, depth sort, light pass.
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/foule_monde.hpp"
#include "game/_lksTrek/EtatTRK.hpp"
#include "platform/system/native/virtual_clock.hpp"

namespace {

using namespace lks;

void imageMonde(benchmark::State& state) {
  EtatTRK::reinitialiser();
  platform::VirtualClock::reset(0);
  bench::FouleMonde foule(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const auto image = [&] {
    platform::VirtualClock::advance(bench::FouleMonde::kImageMs);
    foule.image();
  };
  // Everything in reach displayed before measuring.
  for (int i = 0; i < 300; ++i) image();

  const std::clock_t debut = std::clock();
  for (auto _ : state) image();
  const double msProcesseur = 1000.0 * static_cast<double>(std::clock() - debut) / CLOCKS_PER_SEC;
  MondeTRK& monde = foule.monde();
  state.counters["ms_processeur"] = benchmark::Counter(msProcesseur, benchmark::Counter::kAvgIterations);
  state.counters["secteurs_visibles"] = static_cast<double>(monde.listeSecteurVisible().size());
  state.counters["mobiles_affiches"] = static_cast<double>(monde.coucheMobile().childCount());
  state.counters["aplats_affiches"] = static_cast<double>(monde.coucheSol().childCount());
}
BENCHMARK(imageMonde)->Args({1000, 10000})->Unit(benchmark::kMillisecond);

}  // namespace
