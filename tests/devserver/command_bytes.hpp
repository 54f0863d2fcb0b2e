#pragma once

// What the demo's chat commands send to the player who typed them, as the bytes on the wire.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/protocol/dispatcher.hpp"
#include "devserver/protocol/message_codec.hpp"
#include "tests/devserver/wire_bytes.hpp"

namespace lks::test::command {

using namespace wire;
using devserver::Message;
using devserver::Player;

// The console line a command with bad arguments answers with.
inline Bytes console(const std::string& text) { return code(128, 130) + str(text); }

inline const Player kPlayer{1000004, "Zoe", 0, false, {}};

// A command's messages encoded one after the other; none when the line was no command.
inline std::optional<Bytes> encoded(const std::optional<std::vector<Message>>& messages) {
  if (!messages) return std::nullopt;
  Bytes out;
  for (const Message& message : *messages) out = out + devserver::encodeMessage(message);
  return out;
}

// The messages of one command line, encoded; none when the line is no command.
using Command = std::optional<std::vector<Message>> (*)(std::string_view, const Player&);
inline std::optional<Bytes> sentBy(Command command, const std::string& line) { return encoded(command(line, kPlayer)); }

}  // namespace lks::test::command
