/*
 * Shows the loading text and has nothing else to do.
 */
#include "game/interfaces/ModuleChargementMondeTRK.hpp"

#include "game/interfaces/InterfaceChargementTRK.hpp"

namespace lks {

void ModuleChargementMondeTRK::depart() { InterfaceChargementTRK::defTexte("Loading..."); }

}  // namespace lks
