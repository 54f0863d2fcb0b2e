// The cost of answering the page's requests from the packaged table.
#include <benchmark/benchmark.h>

#include "host/core/resource_server.hpp"

namespace {

const std::vector<std::string> kOrigins{"http://127.0.0.1:8080"};

void serveEntryPage(benchmark::State& state) {
  // The packaged table is fetched again on every iteration, so fetching it counts in the figure.
  for (auto _ : state) benchmark::DoNotOptimize(lks::host::serveResource(lks::host::packagedResources(), "/", kOrigins));
}
BENCHMARK(serveEntryPage)->Unit(benchmark::kNanosecond);

void serveClientModule(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto served = lks::host::serveResource(lks::host::packagedResources(), "/client.wasm", kOrigins);
    // Only the last response's body size is kept; it becomes the "bytes" counter.
    bytes = served.body.size();
    benchmark::DoNotOptimize(served);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(serveClientModule);

void lookUpUnknownPath(benchmark::State& state) {
  // Only the address of the resolved entry is kept, so nothing it refers to is copied while timing
  // the lookup.
  for (auto _ : state) benchmark::DoNotOptimize(&lks::host::packagedResources().resolve("/images/none.png"));
}
BENCHMARK(lookUpUnknownPath);

}  // namespace
