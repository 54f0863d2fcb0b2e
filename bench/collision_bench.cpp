// Movement queries against a map of 10 000 walls: each query is one walker's step of a frame, cut at
// the walls as the world does for every walker that collides.
#include <benchmark/benchmark.h>

#include "bench/carte_murs.hpp"

namespace {

void requetesDeplacement(benchmark::State& state) {
  lks::bench::CarteMurs carte(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(carte.requete());
  state.counters["requetes_par_seconde"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(requetesDeplacement)->Arg(10000)->Unit(benchmark::kNanosecond);

}  // namespace
