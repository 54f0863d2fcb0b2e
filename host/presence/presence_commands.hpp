#pragma once

#include "host/core/commands.hpp"
#include "host/presence/presence_service.hpp"

namespace lks::host {

// `set_presence` (details, state, largeText, smallText, partyId, partySize, partyMax, joinSecret) and
// `clear_presence`, both answering null.
void registerPresenceCommands(CommandRegistry& commands, PresenceService& presence);

}  // namespace lks::host
