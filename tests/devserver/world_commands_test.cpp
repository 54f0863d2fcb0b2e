// The demo's chat commands as the bytes they send to the player who typed them, written by hand from
// the world messages' layouts; lines that are no command stay chat, and bad arguments get the usage.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "devserver/protocol/message_codec.hpp"
#include "devserver/world/world_commands.hpp"
#include "tests/devserver/command_bytes.hpp"

namespace lks::devserver {
namespace {

using namespace test::command;

std::optional<Bytes> sent(const std::string& line) { return sentBy(worldCommand, line); }

TEST(WorldCommands, EachCommandSendsItsWorldMessageToThePlayer) {
  const struct {
    const char* line;
    Bytes bytes;
  } cases[] = {
      // (128, 104) mobile, float x, float y
      {"/tp 250 -40.5", code(128, 104) + i32(1000004) + f32(250) + f32(-40.5f)},
      // (128, 6) mobile, float x, float y, bool snap
      {"/correct  12 34 ", code(128, 6) + i32(1000004) + f32(12) + f32(34) + u8(1)},
      // (128, 35) i16 x, i16 y, i16 radius, i32 colour, u8 kind
      {"/flash -100 200", code(128, 35) + i16(-100) + i16(200) + i16(300) + i32(0xFFFFFF) + u8(0)},
      // (128, 16) u8 strength, u16 duration, bool has origin
      {"/shake", code(128, 16) + u8(10) + u16(800) + u8(0)},
      {"/shake 40", code(128, 16) + u8(40) + u16(800) + u8(0)},
  };
  for (const auto& c : cases) EXPECT_EQ(sent(c.line), c.bytes) << c.line;
}

TEST(WorldCommands, BadArgumentsGetTheUsageAndOtherLinesStayChat) {
  const struct {
    const char* line;
    std::optional<Bytes> bytes;
  } cases[] = {
      {"/tp 250", console("usage: /tp X Y")},
      {"/tp a b", console("usage: /tp X Y")},
      {"/tp 1 2 3", console("usage: /tp X Y")},
      {"/flash 40000 0", console("usage: /flash X Y")},  // beyond what 16 bits carry
      {"/correct 1e400 0", console("usage: /correct X Y")},
      {"/shake 0", console("usage: /shake [STRENGTH 1-255]")},
      {"/shake 256", console("usage: /shake [STRENGTH 1-255]")},
      {"Bonjour à tous", std::nullopt},
      {"/dance", std::nullopt},
      {"tp 1 2", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(sent(c.line), c.bytes) << c.line;
}

}  // namespace
}  // namespace lks::devserver
