#pragma once

#include <cstdint>

namespace lks {

// The kinds of reward, as the reward record's first byte gives them.
enum class TypeRecompenseTRK : std::uint8_t {
  EQUIPEMENT = 1,
  FAMILIER = 2,
  MONNAIE = 3,
  TITRE = 4,
  METIER = 5,
  SPECIALE = 6,
};

}  // namespace lks
