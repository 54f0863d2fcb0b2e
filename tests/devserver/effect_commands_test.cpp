// The demo's effect commands as the bytes they send, written by hand from the effect messages' layouts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "devserver/world/effect_commands.hpp"
#include "tests/devserver/command_bytes.hpp"

namespace lks::devserver {
namespace {

using namespace test::command;

// The player stands at (120.4, -35.6); creatures 7 and 8 around.
const std::vector<Standing> kCreatures{{7, 500, 0}, {8, 150, -10}};

std::optional<Bytes> sent(const std::string& line, const std::vector<Standing>& creatures = kCreatures) {
  return encoded(effectCommand(line, kPlayer.id, 120.4, -35.6, creatures));
}

TEST(EffectCommands, EachCommandSendsItsEffectMessage) {
  const struct {
    const char* line;
    Bytes bytes;
  } cases[] = {
      // (128, 44) u16 code, i16 x, i16 y, i32 mobile, u8 plan, u16 duration
      {"/fx 36", code(128, 44) + u16(36) + i16(120) + i16(-36) + i32(1000004) + u8(0) + u16(0)},
      {"/fx 38 1", code(128, 44) + u16(38) + i16(120) + i16(-36) + i32(1000004) + u8(1) + u16(0)},
      {"/fx 9 2", code(128, 44) + u16(9) + i16(120) + i16(-36) + i32(0) + u8(2) + u16(0)},
      // (128, 47) u16 code, float x, float y, bool, i32 mobile, u16 radius, u16 duration, i32 tint
      {"/fxsol", code(128, 47) + u16(1) + f32(120.4f) + f32(-35.6f) + u8(1) + i32(1000004) + u16(120) + u16(2000) +
                     i32(0x66E0FF)},
      // (128, 42) u16 identifier, u8 type, i16 x, i16 y, u16 radius, u16 duration
      {"/zone", code(128, 42) + u16(1) + u8(1) + i16(120) + i16(-36) + u16(150) + u16(3000)},
      {"/zone 0", code(128, 42) + u16(1) + u8(1) + i16(120) + i16(-36) + u16(150) + u16(0)},
      // (128, 14) i32 target, i32 author, u8 type, i16 value, bool periodic: the nearest creature, 8
      {"/hit", code(128, 14) + i32(8) + i32(1000004) + u8(1) + i16(25) + u8(0)},
      {"/hit 300 2", code(128, 14) + i32(8) + i32(1000004) + u8(2) + i16(300) + u8(0)},
      // (128, 40) u16 code, i16 x, i16 y, u16 radius
      {"/burst", code(128, 40) + u16(1) + i16(120) + i16(-36) + u16(80)},
      // (128, 35) i16 x, i16 y, i16 radius, i32 colour, u8 kind (2: the ground part only)
      {"/wind", code(128, 35) + i16(120) + i16(-36) + i16(200) + i32(0xBFE3F5) + u8(2)},
      {"/wind 2000", code(128, 35) + i16(120) + i16(-36) + i16(2000) + i32(0xBFE3F5) + u8(2)},
      // (128, 26) i32 mobile, i16 from x, y, to x, y, u16 duration, apex, start and end heights, bool
      // auto-orientation, bool trail, u8 easing (1: easeOutExpo)
      {"/dash", code(128, 26) + i32(1000004) + i16(120) + i16(-36) + i16(370) + i16(-36) + u16(300) + u16(0) +
                    u16(0) + u16(0) + u8(0) + u8(1) + u8(1)},
  };
  for (const auto& c : cases) EXPECT_EQ(sent(c.line), c.bytes) << c.line;
}

TEST(EffectCommands, BadArgumentsGetTheUsageAndOtherLinesStayChat) {
  const struct {
    const char* line;
    std::optional<Bytes> bytes;
  } cases[] = {
      {"/fx", console("usage: /fx CODE [PLAN 0-2]")},
      {"/fx 70000", console("usage: /fx CODE [PLAN 0-2]")},
      {"/fx 36 3", console("usage: /fx CODE [PLAN 0-2]")},
      {"/zone -1", console("usage: /zone [MS 0-65535]")},
      {"/hit x", console("usage: /hit [DAMAGE 0-32767] [TYPE 0-255]")},
      {"/hit 40000", console("usage: /hit [DAMAGE 0-32767] [TYPE 0-255]")},
      {"/wind 0", console("usage: /wind [RADIUS 1-2000]")},
      {"/wind 2001", console("usage: /wind [RADIUS 1-2000]")},
      {"/wind 100 2", console("usage: /wind [RADIUS 1-2000]")},
      {"/dash now", console("usage: /dash")},
      {"/fxs", std::nullopt},
      {"salut", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(sent(c.line), c.bytes) << c.line;
  EXPECT_EQ(sent("/hit", {}), console("no creature to hit"));
}

}  // namespace
}  // namespace lks::devserver
