#pragma once

#include <cstdint>

#include "devserver/protocol/dispatcher.hpp"
#include "devserver/world/element_records.hpp"

namespace lks::devserver {

// What a character of the demo world says to the player: its clip and look for the portrait, the
// translation "dialogue.N" of the text, and a request to be told when the player is done with it.
Message dialogueMessage(const MobileRecord& speaker, std::int32_t dialogue, std::uint16_t text);

// The client's end notice (144, 41): only logged.
void registerDialogueProtocol(Dispatcher& dispatcher);

}  // namespace lks::devserver
