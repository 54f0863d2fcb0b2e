// The world benchmarks in the page: the same world frame as natively (1000 mobiles among 10 000 flat
// decorations), and the same stream of world messages cut out of the socket's pieces, dispatched and
// read; world.js reports the figures. The page's clock is coarse (about a millisecond), so the timed
// frames and deliveries are measured together rather than one by one.
#include <emscripten/emscripten.h>

#include <cstddef>

#include "bench/flux_monde.hpp"
#include "bench/foule_monde.hpp"

namespace {

constexpr int kMobiles = 1000;
constexpr int kAplats = 10000;
// Enough frames for everything in reach to be displayed before measuring.
constexpr int kWarmFrames = 300;
constexpr int kTimedFrames = 300;
constexpr std::size_t kMessages = 10000;
constexpr int kWarmDeliveries = 5;
constexpr int kTimedDeliveries = 100;

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE double lks_bench_world_frame_ms() {
  lks::bench::FouleMonde foule(kMobiles, kAplats);
  for (int i = 0; i < kWarmFrames; ++i) foule.image();
  const double debut = emscripten_get_now();
  for (int i = 0; i < kTimedFrames; ++i) foule.image();
  return (emscripten_get_now() - debut) / kTimedFrames;
}

EMSCRIPTEN_KEEPALIVE double lks_bench_world_messages_per_second() {
  lks::bench::FluxMonde flux(kMessages);
  for (int i = 0; i < kWarmDeliveries; ++i) flux.livrer();
  std::size_t messages = 0;
  const double debut = emscripten_get_now();
  for (int i = 0; i < kTimedDeliveries; ++i) messages += flux.livrer();
  return static_cast<double>(messages) * 1000.0 / (emscripten_get_now() - debut);
}
}
