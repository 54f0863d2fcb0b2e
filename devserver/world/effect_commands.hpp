#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "devserver/protocol/message_text.hpp"
#include "devserver/world/demo_cast.hpp"

namespace lks::devserver {

// The demo's chat commands that play the world's effects around the player who types them:
//   /fx CODE [PLAN]      effect CODE on the player: plan 0 in front (default), 1 behind, 2 on the ground
//   /fxsol               a ground mark growing under the player for 2 s
//   /zone [MS]           the area preview of a skill around the player (MS 0: 10 s without a timer)
//   /hit [N] [TYPE]      N damage (25 when left out) of TYPE (1, physical; 0 heals, 2 to 5 elements)
//                        to the nearest creature, with its number and hit effects
//   /burst               a burst of particles around the player
//   /wind [RADIUS]       a gust at the player (a faint flash of RADIUS, 200 when left out) that bends
//                        the bushes within it
//   /dash                the player dashes 250 units to the right, leaving a trail
// The messages go to that player only. Nothing for a line that is no such command; a command with bad
// arguments gives its usage on the player's console.
std::optional<std::vector<Message>> effectCommand(std::string_view line, std::int32_t playerId, double x, double y,
                                                  const std::vector<Standing>& creatures);

}  // namespace lks::devserver
