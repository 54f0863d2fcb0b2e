// The world benchmarks in the page: the same world frame as natively (1000 mobiles among 10 000 flat
// decorations), the same stream of world messages cut out of the socket's pieces, dispatched and
// read, and the same walkers' steps cut at the walls of a 10 000-wall map; world.js reports the figures. The page's clock is coarse (about a millisecond), so the timed
// frames and deliveries are measured together rather than one by one.
#include <emscripten/emscripten.h>

#include <cstddef>

#include "bench/carte_murs.hpp"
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
constexpr int kMurs = 10000;
constexpr int kWarmQueries = 100000;
constexpr int kTimedQueries = 1000000;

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

EMSCRIPTEN_KEEPALIVE double lks_bench_world_wall_queries_per_second() {
  lks::bench::CarteMurs carte(kMurs);
  // The sum, kept where the optimiser cannot see it unused, keeps every query.
  static volatile double puits;
  double somme = 0;
  for (int i = 0; i < kWarmQueries; ++i) somme += carte.requete().x;
  const double debut = emscripten_get_now();
  for (int i = 0; i < kTimedQueries; ++i) somme += carte.requete().x;
  const double duree = emscripten_get_now() - debut;
  puits = somme;
  return kTimedQueries * 1000.0 / duree;
}
}
