#pragma once

#include <random>

namespace lks {

// A number in [0, 1) for the world's cosmetic randomness (shake jitter, canopy phases). Whatever must
// repeat in tests takes its own source instead.
inline double hasardTRK() {
  static std::mt19937 generateur{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 1)(generateur);
}

}  // namespace lks
