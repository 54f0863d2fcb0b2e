#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

// The demo's chat commands that open the game's windows for the player who types them:
//   /notify ID TEXT       a notification card (ID 0 lets the client number it)
//   /unnotify ID          closes that card
//   /renotify OLD NEW     gives a card a new identifier
//   /xp GAIN [BEFORE FULL LEVEL]   an experience gain (from 180 of 200 at level 2 when left out)
//   /reward [COUNT]       a burst of COUNT rewards (3 when left out): a title, a special reward, a job, …
//   /reward item          a burst of one item, the demo's cap
//   /chest                a gift chest of three gifts
//   /map                  the world map
//   /talents              the talents window, on the weapons' trees
//   /jobs [unlock|lock]   the jobs window, the secondary job unlocked or locked first when asked
// Nothing for a line that is no such command (it is chat); bad arguments give the usage on the console.
std::optional<std::vector<Message>> panelCommand(std::string_view line, const Player& player);

}  // namespace lks::devserver
