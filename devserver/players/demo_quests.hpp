#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

// The demo's quest commands:
//   /quest                 a burst of three objectives (1 with a place in the yard, 2 pointing at the
//                          skill bar, 3 plain), which the client shows 500 ms apart
//   /quest validate ID     ticks objective ID
//   /quest remove ID       removes it
//   /quest reset           empties the quest panel
// Nothing for a line that is no such command; bad arguments give the usage on the console.
std::optional<std::vector<Message>> questCommand(std::string_view line, const Player& player);

}  // namespace lks::devserver
