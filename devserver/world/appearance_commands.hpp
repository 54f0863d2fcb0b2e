#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "devserver/protocol/message_text.hpp"

namespace lks::devserver {

// The demo's chat commands that dress up the player who types them (COLOUR in hexadecimal, "#" optional):
//   /aura TYPE RADIUS [COLOUR]   a coloured aura of picture TYPE (1 or 2) under the player; radius 0
//                                takes it away
//   /weapon COLOUR               a glow of that colour on the player's weapon hand; 0 takes it off
//   /pose                        the player holds a lantern up over its head
// Nothing for a line that is no such command; bad arguments give the usage on the player's console.
std::optional<std::vector<Message>> appearanceCommand(std::string_view line, std::int32_t playerId);

}  // namespace lks::devserver
