#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "devserver/protocol/dispatcher.hpp"
#include "devserver/world/demo_cast.hpp"

namespace lks::devserver {

// The demo's chat commands for sound, music and speech around the player who types them:
//   /combat on|off   combat music takes over, or the calm music comes back
//   /sound CODE      the sound CODE of the start-up data, 200 units to the right of the player
//   /say TEXT        the creature nearest the player says TEXT in a bubble
//   /creature attack|die|rise  the creature nearest the player ends an attack, dies or rises again,
//                    each with its own sound
// The messages go to that player only. Nothing for a line that is no such command; a command with
// bad arguments gives its usage on the player's console.
std::optional<std::vector<Message>> soundCommand(std::string_view line, double playerX, double playerY,
                                                 const std::vector<Standing>& creatures);

}  // namespace lks::devserver
