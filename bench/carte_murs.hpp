#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

#include "game/_monde/collision/GestionnaireCollisionsMondeTRK.hpp"

namespace lks::bench {

// The wall benchmark's map, natively and in the page: walls of 20 to 150 units scattered over 6000 ×
// 6000 units, and walkers' steps of a frame (2 to 12 units in any direction) cut at them in turn, as
// the world does for every walker that collides. A fixed pseudo-random sequence makes every run measure
// the same map and the same moves.
class CarteMurs {
 public:
  explicit CarteMurs(int nombreMurs) {
    for (int i = 0; i < nombreMurs; ++i) {
      const double x = suivant(-3000, 3000), y = suivant(-3000, 3000);
      const double angle = suivant(0, 2 * std::numbers::pi), longueur = suivant(20, 150);
      murs_.ajouterSegmentCollisionAvecIdentifiant(x, y, x + longueur * std::cos(angle), y + longueur * std::sin(angle), i);
    }
    pas_.resize(kPas);
    for (auto& p : pas_) {
      const double angle = suivant(0, 2 * std::numbers::pi), longueur = suivant(2, 12);
      p = {suivant(-3000, 3000), suivant(-3000, 3000), longueur * std::cos(angle), longueur * std::sin(angle)};
    }
  }

  // The next step, cut at the walls.
  GestionnaireCollisionsMondeTRK::Point requete() {
    const Pas& p = pas_[suivantPas_++ % kPas];
    return murs_.ajusterCibleDeplacementSuivantCollisions(p.x, p.y, p.dx, p.dy);
  }

 private:
  static constexpr std::size_t kPas = 4096;
  struct Pas {
    double x, y, dx, dy;
  };

  double suivant(double min, double max) {
    etat_ = etat_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return min + (max - min) * static_cast<double>(etat_ >> 11) / static_cast<double>(1ULL << 53);
  }

  std::uint64_t etat_ = 42;
  GestionnaireCollisionsMondeTRK murs_;
  std::vector<Pas> pas_;
  std::size_t suivantPas_ = 0;
};

}  // namespace lks::bench
