#pragma once

#include "game/interfaces/ModuleChargementTRK.hpp"

namespace lks {

// Holds the loading screen while the server sends a world; the world ends it once its data is in.
class ModuleChargementMondeTRK : public ModuleChargementTRK {
 public:
  void depart() override;
};

}  // namespace lks
