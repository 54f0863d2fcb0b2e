// The demo's quest commands as the bytes they send, written by hand from the messages' layouts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "devserver/players/demo_quests.hpp"
#include "tests/devserver/command_bytes.hpp"

namespace lks::devserver {
namespace {

using namespace test::command;

std::optional<Bytes> sent(const std::string& line) { return sentBy(questCommand, line); }

TEST(DemoQuests, EachCommandSendsItsQuestMessages) {
  // (128, 113): i32 id, str text, u8 interface target, bool placed, [f32 x, f32 y], i32 mobile.
  const Bytes burst = code(128, 113) + i32(1) + str("quete.lanterne") + u8(0) + u8(1) + f32(260) + f32(120) + i32(0) +
                      code(128, 113) + i32(2) + str("quete.competence") + u8(1) + u8(0) + i32(0) +
                      code(128, 113) + i32(3) + str("quete.parler") + u8(0) + u8(0) + i32(0);
  const struct {
    const char* line;
    std::optional<Bytes> bytes;
  } cases[] = {
      {"/quest", burst},
      {"/quest validate 2", code(128, 115) + i32(2)},
      {"/quest remove -7", code(128, 114) + i32(-7)},
      {"/quest reset", code(128, 125)},
      {"/quest remove", console("usage: /quest [validate ID|remove ID|reset]")},
      {"/quest validate two", console("usage: /quest [validate ID|remove ID|reset]")},
      {"/quests", std::nullopt},
      {"quest", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(sent(c.line), c.bytes) << c.line;
}

}  // namespace
}  // namespace lks::devserver
