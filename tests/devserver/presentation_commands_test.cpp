// The demo's presentation commands as the bytes they send, written by hand from the mobile messages' layouts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "devserver/world/presentation_commands.hpp"
#include "tests/devserver/command_bytes.hpp"

namespace lks::devserver {
namespace {

using namespace test::command;

// The player stands at (120, -35); creature 8 is the nearer of the two.
const std::vector<Standing> kCreatures{{7, 500, 0}, {8, 150, -10}};

std::optional<Bytes> sent(PresentationCommands& commands, const std::string& line,
                          const std::vector<Standing>& creatures = kCreatures) {
  return encoded(commands.command(line, kPlayer.id, 120, -35, creatures));
}

TEST(PresentationCommands, EachCommandSendsItsMobileMessage) {
  const struct {
    const char* line;
    Bytes bytes;
  } cases[] = {
      // (128, 34) i32 mobile, u8 count, count × i16 code
      {"/fxloop 5 34", code(128, 34) + i32(8) + u8(2) + i16(5) + i16(34)},
      {"/fxloop -2", code(128, 34) + i32(8) + u8(1) + i16(-2)},
      {"/fxloop", code(128, 34) + i32(8) + u8(0)},
      // (128, 60) i32 mobile, i32 duration
      {"/blink 1000", code(128, 60) + i32(8) + i32(1000)},
      // (128, 65) i32 mobile, u8 code: over the player
      {"/emoji 3", code(128, 65) + i32(1000004) + u8(3)},
      // (128, 52) i32 mobile, u8 count, count × u8 code
      {"/interact 3 7", code(128, 52) + i32(8) + u8(2) + u8(3) + u8(7)},
      {"/interact", code(128, 52) + i32(8) + u8(0)},
  };
  for (const auto& c : cases) {
    PresentationCommands commands;
    EXPECT_EQ(sent(commands, c.line), c.bytes) << c.line;
  }
}

// (128, 51) i32 carrier, i32 carried, bool: the player lifts the nearest creature and puts the same one down,
// wherever it stands by then.
TEST(PresentationCommands, CarryingRemembersWhatThePlayerHolds) {
  PresentationCommands commands;
  EXPECT_EQ(sent(commands, "/carry off"), console("you carry nothing"));
  EXPECT_EQ(sent(commands, "/carry"), code(128, 51) + i32(1000004) + i32(8) + u8(1));
  EXPECT_EQ(sent(commands, "/carry"), console("you carry something already: /carry off puts it down"));
  const std::vector<Standing> moved{{7, 120, -35}, {8, 900, 900}};
  EXPECT_EQ(sent(commands, "/carry off", moved), code(128, 51) + i32(1000004) + i32(8) + u8(0));
  EXPECT_EQ(sent(commands, "/carry off", moved), console("you carry nothing"));
  // A player who left and came back holds nothing.
  EXPECT_EQ(sent(commands, "/carry"), code(128, 51) + i32(1000004) + i32(8) + u8(1));
  commands.forget(kPlayer.id);
  EXPECT_EQ(sent(commands, "/carry off"), console("you carry nothing"));
}

TEST(PresentationCommands, BadArgumentsGetTheUsageAndOtherLinesStayChat) {
  const std::string tooMany = "/interact" + [] {
    std::string codes;
    for (int i = 0; i < 256; ++i) codes += " 1";
    return codes;
  }();
  const struct {
    std::string line;
    std::optional<Bytes> bytes;
  } cases[] = {
      {"/fxloop 40000", console("usage: /fxloop [CODE...] (-32768-32767; 34 the shield)")},
      {"/fxloop 5 x", console("usage: /fxloop [CODE...] (-32768-32767; 34 the shield)")},
      {"/interact 256", console("usage: /interact [CODE...] (0-255)")},
      {tooMany, console("usage: /interact [CODE...] (0-255)")},
      {"/blink", console("usage: /blink MS (1-600000)")},
      {"/blink 0", console("usage: /blink MS (1-600000)")},
      {"/blink 10 20", console("usage: /blink MS (1-600000)")},
      {"/emoji", console("usage: /emoji CODE (0-255)")},
      {"/emoji 300", console("usage: /emoji CODE (0-255)")},
      {"/carry on", console("usage: /carry [off]")},
      {"/fxloops", std::nullopt},
      {"salut", std::nullopt},
  };
  for (const auto& c : cases) {
    PresentationCommands commands;
    EXPECT_EQ(sent(commands, c.line), c.bytes) << c.line;
  }
  for (const char* line : {"/fxloop 5", "/blink 500", "/interact 3", "/carry"}) {
    PresentationCommands commands;
    EXPECT_EQ(sent(commands, line, {}), console("no creature near")) << line;
  }
}

}  // namespace
}  // namespace lks::devserver
