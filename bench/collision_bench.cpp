// Movement queries against a map of 10 000 walls: each query is one walker's step of a frame (a few
// units in any direction), cut at the walls as the world does for every walker that collides.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "game/_monde/collision/GestionnaireCollisionsMondeTRK.hpp"

namespace {

using namespace lks;

// A fixed pseudo-random sequence, so every run measures the same map and the same moves.
class Hasard {
 public:
  double suivant(double min, double max) {
    etat_ = etat_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return min + (max - min) * static_cast<double>(etat_ >> 11) / static_cast<double>(1ULL << 53);
  }

 private:
  std::uint64_t etat_ = 42;
};

void requetesDeplacement(benchmark::State& state) {
  Hasard hasard;
  GestionnaireCollisionsMondeTRK murs;
  const int nombreMurs = static_cast<int>(state.range(0));
  for (int i = 0; i < nombreMurs; ++i) {
    const double x = hasard.suivant(-3000, 3000), y = hasard.suivant(-3000, 3000);
    const double angle = hasard.suivant(0, 2 * M_PI), longueur = hasard.suivant(20, 150);
    murs.ajouterSegmentCollisionAvecIdentifiant(x, y, x + longueur * std::cos(angle), y + longueur * std::sin(angle), i);
  }
  struct Pas {
    double x, y, dx, dy;
  };
  std::vector<Pas> pas(4096);
  for (auto& p : pas) {
    const double angle = hasard.suivant(0, 2 * M_PI), longueur = hasard.suivant(2, 12);
    p = {hasard.suivant(-3000, 3000), hasard.suivant(-3000, 3000), longueur * std::cos(angle),
         longueur * std::sin(angle)};
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& p = pas[i++ & 4095];
    benchmark::DoNotOptimize(murs.ajusterCibleDeplacementSuivantCollisions(p.x, p.y, p.dx, p.dy));
  }
  state.counters["requetes_par_seconde"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(requetesDeplacement)->Arg(10000)->Unit(benchmark::kNanosecond);

}  // namespace
