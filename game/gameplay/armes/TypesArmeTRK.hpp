#pragma once

#include "game/gameplay/armes/ArmeTRK.hpp"

namespace lks {

// The weapon kinds the record names. Each starts with its own defaults, which the record's values
// then replace; what each does in a fight lives with the fighting code.
class ArmeEpee : public ArmeTRK {};
// Behaves exactly as the sword.
class ArmeDague : public ArmeEpee {};
class ArmeBouclier : public ArmeTRK {};
class ArmeArc : public ArmeTRK {};
class ArmeBandage : public ArmeTRK {
 public:
  ArmeBandage() { tempsIncantation = 1000; }
};
class ArmeCuistoAjout : public ArmeTRK {};
class ArmeCuistoSuppr : public ArmeTRK {};

}  // namespace lks
