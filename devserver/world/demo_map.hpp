#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "devserver/protocol/message_text.hpp"
#include "devserver/world/demo_clips.hpp"

namespace lks::devserver {

// A wall of the map, a collision segment between two points.
struct Wall {
  std::int16_t x1, y1, x2, y2;
};
// The yard: 600 units square around the origin, its gate in the south wall.
inline constexpr std::array<Wall, 5> kYardWalls{{{-300, -300, 300, -300},
                                                 {300, -300, 300, 300},
                                                 {300, 300, 40, 300},
                                                 {-40, 300, -300, 300},
                                                 {-300, 300, -300, -300}}};

// The demo map: 3200 × 3200 units of grass around the origin, a pond to the north-east, trees under
// their canopy scattered outside the yard and the pond (where the seed puts them), and in the yard a
// cooking pot with a glow in the light buffer, bushes, a breathing tree and a boulder to walk behind
// near the spawn, behind a fence along its walls. One (128, 112) message per sector of 200 units, in
// sector order, each holding the flat decorations and still mobiles that lie in it.
std::vector<Message> demoMapSectors(const DemoClips& clips, std::uint32_t seed);

}  // namespace lks::devserver
