// Frame cost of animated creatures natively: 1000 creatures of 8 moving parts each, every one advanced
// on the clock and its transforms updated, as the world does once per displayed frame.
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/creature_course.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/native/virtual_clock.hpp"

namespace {

using namespace lks;

void creaturesParImage(benchmark::State& state) {
  platform::VirtualClock::reset(0);
  bench::CreaturesEnCourse course(static_cast<int>(state.range(0)));
  const std::clock_t debut = std::clock();
  for (auto _ : state) {
    platform::VirtualClock::advance(1000.0 / 60);
    course.image(platform::nowMs());
  }
  // The processor time alone, steadier than the wall clock's on a machine shared with other work.
  const double msProcesseur = 1000.0 * static_cast<double>(std::clock() - debut) / CLOCKS_PER_SEC;
  state.counters["ms_processeur"] = benchmark::Counter(msProcesseur, benchmark::Counter::kAvgIterations);
  state.counters["parties"] = static_cast<double>(state.range(0) * 8);
}
BENCHMARK(creaturesParImage)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
