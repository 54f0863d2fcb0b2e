#pragma once

#include <algorithm>
#include <cstddef>
#include <random>

namespace lks {

// A number in [0, 1) for the world's cosmetic randomness (shake jitter, canopy phases). Whatever must
// repeat in tests takes its own source instead.
inline double hasardTRK() {
  static std::mt19937 generateur{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 1)(generateur);
}

// The index a draw in [0, 1) picks among `taille` entries (taille > 0), never past the last.
inline std::size_t indiceAuHasard(std::size_t taille, double tirage) {
  return std::min(static_cast<std::size_t>(tirage * static_cast<double>(taille)), taille - 1);
}

}  // namespace lks
