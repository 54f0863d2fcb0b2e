// The demo's appearance commands as the bytes they send, written by hand from the mobile messages'
// layouts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "devserver/protocol/message_codec.hpp"
#include "devserver/world/appearance_commands.hpp"
#include "tests/devserver/command_bytes.hpp"

namespace lks::devserver {
namespace {

using namespace test::command;

// Concatenates the encodings of every message appearanceCommand returns for the line, in order, or
// gives nullopt when it returns none; kPlayer.id is passed as the mobile, which is why each
// expected message starts with i32(1000004).
std::optional<Bytes> sent(const std::string& line) {
  const auto messages = appearanceCommand(line, kPlayer.id);
  if (!messages) return std::nullopt;
  Bytes out;
  for (const Message& message : *messages) out = out + encodeMessage(message);
  return out;
}

TEST(AppearanceCommands, EachCommandSendsItsMobileMessage) {
  const struct {
    const char* line;
    Bytes bytes;
  } cases[] = {
      // (128, 50) i32 mobile, u8 type, u16 radius, i32 colour
      {"/aura 1 150", code(128, 50) + i32(1000004) + u8(1) + u16(150) + i32(0x66E0FF)},
      {"/aura 2 300 #ff4010", code(128, 50) + i32(1000004) + u8(2) + u16(300) + i32(0xFF4010)},
      {"/aura 2 0", code(128, 50) + i32(1000004) + u8(2) + u16(0) + i32(0x66E0FF)},
      // (128, 106) i32 mobile, i32 colour
      {"/weapon 00FF80", code(128, 106) + i32(1000004) + i32(0x00FF80)},
      {"/weapon 0", code(128, 106) + i32(1000004) + i32(0)},
      // (128, 59) i32 mobile, str picture
      {"/pose", code(128, 59) + i32(1000004) + str("interface/icones/4.png")},
  };
  // Every line here must send exactly one message; the cases show that a missing aura colour sends
  // 0x66E0FF, a leading # is accepted, radius 0 is allowed and "/weapon 0" sends colour 0.
  for (const auto& c : cases) EXPECT_EQ(sent(c.line), c.bytes) << c.line;
}

// A recognised command with bad arguments answers with its usage line on the console instead of
// nullopt; only a line that merely starts like a command ("/auras") or plain chat gives nullopt.
TEST(AppearanceCommands, BadArgumentsGetTheUsageAndOtherLinesStayChat) {
  const Bytes aura = console("usage: /aura TYPE 1-2 RADIUS 0-65535 [COLOUR RRGGBB]");
  const Bytes weapon = console("usage: /weapon COLOUR (RRGGBB, 0 takes the glow off)");
  const struct {
    const char* line;
    std::optional<Bytes> bytes;
  } cases[] = {
      {"/aura", aura},
      {"/aura 1", aura},
      {"/aura 3 100", aura},
      {"/aura 0 100", aura},
      {"/aura 1 70000", aura},
      {"/aura 1 -5", aura},
      {"/aura 1 100 green", aura},
      {"/aura 1 100 1000000", aura},
      {"/aura 1 100 FF0000 x", aura},
      {"/weapon", weapon},
      {"/weapon #", weapon},
      {"/weapon red", weapon},
      {"/weapon FF0000 1", weapon},
      {"/pose now", console("usage: /pose")},
      {"/auras 1 100", std::nullopt},
      {"salut", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(sent(c.line), c.bytes) << c.line;
}

}  // namespace
}  // namespace lks::devserver
