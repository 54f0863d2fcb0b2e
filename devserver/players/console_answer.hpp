#pragma once

#include <string>
#include <utility>
#include <vector>

#include "devserver/protocol/message_text.hpp"
#include "devserver/world/world_codes.hpp"

namespace lks::devserver {

// A line written on the console of the player who typed a chat command: how to use it, or what it did.
inline Message consoleLine(std::string text) {
  return Message{world_code::kGame, world_code::kConsole, {strField(std::move(text))}};
}

// A chat command's answer when that line is all of it.
inline std::vector<Message> consoleAnswer(std::string text) { return {consoleLine(std::move(text))}; }

}  // namespace lks::devserver
