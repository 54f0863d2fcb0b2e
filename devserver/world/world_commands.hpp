#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

// The demo's chat commands that act on the world around the player who types them:
//   /tp X Y          teleports the player to (X, Y)
//   /correct X Y     corrects the player's position to (X, Y), drawn there at once
//   /flash X Y       a flash of white light of radius 300 at (X, Y)
//   /shake [S]       shakes the screen with strength S (10 when left out) for 800 ms
// The messages go to that player only. Nothing for a line that is no such command (it is chat); a
// command with bad arguments gives its usage on the player's console.
std::optional<std::vector<Message>> worldCommand(std::string_view line, const Player& player);

}  // namespace lks::devserver
