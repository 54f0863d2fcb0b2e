// The connection's hot path: cutting frames out of the socket's bytes and dispatching them, and the
// byte buffer's readers.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "bench/flux_monde.hpp"

namespace {

// Counts allocations, to show what a message costs beyond its own storage.
std::size_t allocations = 0;

}  // namespace

// GCC pairs the replaced operators with the library's own and warns of a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }

namespace {

void extractAndDispatchWorldMessages(benchmark::State& state) {
  lks::bench::FluxMonde flux(10000);
  std::size_t allocationsAvant = 0;
  std::size_t messages = 0;
  std::size_t parLivraison = 0;
  for (auto _ : state) {
    allocationsAvant = allocations;
    parLivraison = flux.livrer();
    messages += parLivraison;
  }
  benchmark::DoNotOptimize(flux.somme());
  state.counters["messages_per_second"] = benchmark::Counter(static_cast<double>(messages), benchmark::Counter::kIsRate);
  state.counters["allocations_per_message"] =
      static_cast<double>(allocations - allocationsAvant) / static_cast<double>(parLivraison);
}
// Real time: the machine may be shared, and the figure is about throughput.
BENCHMARK(extractAndDispatchWorldMessages)->UseRealTime();

void readMixedFields(benchmark::State& state) {
  lks::ChaineOctet tampon;
  for (int i = 0; i < 1000; ++i) {
    tampon.e8(i).e16(i).e32(static_cast<std::uint32_t>(i) * 977).eFloat(i * 0.5).eDynS(i - 500).eChaine("Larkspur");
  }
  std::int64_t somme = 0;
  for (auto _ : state) {
    tampon.resetPosition();
    while (tampon.contenuRestant()) {
      somme += tampon.l8() + tampon.l16() + tampon.l32s() + static_cast<std::int64_t>(tampon.lFloat()) + tampon.lDynS();
      somme += static_cast<std::int64_t>(tampon.lChaine().size());
    }
  }
  benchmark::DoNotOptimize(somme);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(tampon.recupTaille()));
}
BENCHMARK(readMixedFields)->UseRealTime();

void readIntegers(benchmark::State& state) {
  lks::ChaineOctet tampon;
  for (int i = 0; i < 4096; ++i) tampon.e32(static_cast<std::uint32_t>(i));
  std::int64_t somme = 0;
  for (auto _ : state) {
    tampon.resetPosition();
    while (tampon.contenuRestant()) somme += tampon.l32s();
  }
  benchmark::DoNotOptimize(somme);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(tampon.recupTaille()));
}
BENCHMARK(readIntegers)->UseRealTime();

}  // namespace
