#pragma once

#include <cstdint>

namespace lks {

// Where an item is worn; the codes are the server's.
enum class SlotEquipementTRK : std::uint8_t {
  TETE = 1,
  COU = 2,
  CORPS = 3,
  LUNETTE = 4,
  BOUCHE = 5,
  OREILLE = 6,
  FOURRURE = 7,
  QUEUE = 8,
  GANT = 9,
  COIFFURE = 10,
  MAIN_DROITE = 21,
  MAIN_GAUCHE = 22,
};

}  // namespace lks
