// The demo's sound, music and speech commands as the bytes they send to the player who typed them,
// written by hand from the world messages' layouts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "devserver/world/sound_commands.hpp"
#include "tests/devserver/command_bytes.hpp"

namespace lks::devserver {
namespace {

using namespace test::command;

// The player at (10, 20); two creatures, the nearer one 31 at (40, 60).
std::optional<Bytes> sent(const std::string& line, std::vector<Standing> creatures = {{30, 500, 0}, {31, 40, 60}}) {
  return encoded(soundCommand(line, 10, 20, creatures));
}

TEST(SoundCommands, EachCommandSendsItsMessageAndBadArgumentsGetTheUsage) {
  const struct {
    const char* line;
    std::optional<Bytes> bytes;
  } cases[] = {
      // (128, 126) bool combat music wanted
      {"/combat on", code(128, 126) + u8(1)},
      {"/combat off", code(128, 126) + u8(0)},
      {"/combat", console("usage: /combat on|off")},
      {"/combat maybe", console("usage: /combat on|off")},
      // (128, 45) i32 no mobile, u16 sound, u8 volume in percent, float x, float y: 200 to the right
      {"/sound 9", code(128, 45) + i32(0) + u16(9) + u8(100) + f32(210) + f32(20)},
      {"/sound", console("usage: /sound CODE (0-65535)")},
      {"/sound 70000", console("usage: /sound CODE (0-65535)")},
      {"/sound plop", console("usage: /sound CODE (0-65535)")},
      // (128, 117) i32 mobile, str text: the nearest creature speaks the rest of the line
      {"/say  Bonjour à tous !", code(128, 117) + i32(31) + str("Bonjour à tous !")},
      {"/say", console("usage: /say TEXT")},
      {"/say   ", console("usage: /say TEXT")},
      {"/sayhello", std::nullopt},
      // The nearest creature: (128, 28) i32 mobile, u8 hand, i8 attack, u8 frame, bool hit;
      // (128, 9) i32 mobile, bool on the ground; (128, 93) i32 mobile
      {"/creature attack", code(128, 28) + i32(31) + u8(0) + u8(1) + u8(0) + u8(1)},
      {"/creature die", code(128, 9) + i32(31) + u8(1)},
      {"/creature rise", code(128, 93) + i32(31)},
      {"/creature", console("usage: /creature attack|die|rise")},
      {"/creature fly", console("usage: /creature attack|die|rise")},
      {"combat on", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(sent(c.line), c.bytes) << c.line;
  EXPECT_EQ(sent("/say hi", {}), console("no creature to speak"));
  EXPECT_EQ(sent("/creature die", {}), console("no creature near"));
}

}  // namespace
}  // namespace lks::devserver
