// The demo's window commands as the bytes they send to the player who typed them, written by hand
// from the messages' layouts; lines that are no command stay chat, and bad arguments get the usage.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "devserver/players/demo_jobs.hpp"
#include "devserver/players/demo_talents.hpp"
#include "devserver/players/panel_commands.hpp"
#include "devserver/protocol/message_codec.hpp"
#include "tests/devserver/command_bytes.hpp"

namespace lks::devserver {
namespace {

using namespace test::command;

std::optional<Bytes> sent(const std::string& line) { return sentBy(panelCommand, line); }

TEST(PanelCommands, EachCommandSendsItsWindowMessage) {
  const struct {
    const char* line;
    Bytes bytes;
  } cases[] = {
      // (128, 98) u16 id, str text
      {"/notify 7 Hello  there", code(128, 98) + u16(7) + str("Hello  there")},
      {"/notify 0 $quete.nouvelle", code(128, 98) + u16(0) + str("$quete.nouvelle")},
      // (128, 99) u16 id; (128, 100) u16 old, u16 new
      {"/unnotify 65535", code(128, 99) + u16(65535)},
      {"/renotify 3 9", code(128, 100) + u16(3) + u16(9)},
      // (128, 122) i32 gain, i32 before, i32 full, u16 level before, u16 level after
      {"/xp 50", code(128, 122) + i32(50) + i32(180) + i32(200) + u16(2) + u16(3)},
      {"/xp 10", code(128, 122) + i32(10) + i32(180) + i32(200) + u16(2) + u16(2)},
      {"/xp 450 180 200 2", code(128, 122) + i32(450) + i32(180) + i32(200) + u16(2) + u16(5)},
      {"/xp -30 10 200 4", code(128, 122) + i32(-30) + i32(10) + i32(200) + u16(4) + u16(4)},
      {"/xp 10 0 0 1", code(128, 122) + i32(10) + i32(0) + i32(0) + u16(1) + u16(1)},
      // (128, 58) i32 chest, u8 count, per gift i32 id and i32 category
      {"/map", code(128, 105)},
      // (128, 94) u8 count, per reward u8 kind and its code: 4 title u16, 6 special u8, 5 job u8
      {"/reward", code(128, 94) + u8(3) + u8(4) + u16(1) + u8(6) + u8(1) + u8(5) + u8(1)},
      {"/reward 0", code(128, 94) + u8(0)},
      {"/reward 4", code(128, 94) + u8(4) + u8(4) + u16(1) + u8(6) + u8(1) + u8(5) + u8(1) + u8(4) + u16(2)},
      // an item (kind 1): u16 code 100, appearance 100 of one piece "tete" of library 100 anchored at
      // (24, 52), no secondary appearance, not a weapon
      {"/reward item", code(128, 94) + u8(1) + u8(1) + u16(100) + u16(100) + u8(1) + str("tete") + u16(100) + u16(24) +
                           u16(52) + u16(0) + u8(0)},
      {"/chest", code(128, 58) + i32(1) + u8(3) + i32(1) + i32(1) + i32(2) + i32(2) + i32(3) + i32(3)},
  };
  for (const auto& c : cases) EXPECT_EQ(sent(c.line), c.bytes) << c.line;
}

TEST(PanelCommands, BadArgumentsGetTheUsageAndOtherLinesStayChat) {
  const struct {
    const char* line;
    std::optional<Bytes> bytes;
  } cases[] = {
      {"/notify 7", console("usage: /notify ID TEXT")},
      {"/notify 65536 x", console("usage: /notify ID TEXT")},
      {"/notify -1 x", console("usage: /notify ID TEXT")},
      {"/unnotify", console("usage: /unnotify ID")},
      {"/renotify 3", console("usage: /renotify OLD NEW")},
      {"/xp", console("usage: /xp GAIN [BEFORE FULL LEVEL]")},
      {"/xp ten", console("usage: /xp GAIN [BEFORE FULL LEVEL]")},
      {"/xp 10 0 200", console("usage: /xp GAIN [BEFORE FULL LEVEL]")},
      {"/xp 1000000 0 1 65535", console("usage: /xp GAIN [BEFORE FULL LEVEL]")},  // the level after overflows 16 bits
      {"/chest 2", console("usage: /chest")},
      {"/map now", console("usage: /map")},
      {"/reward 11", console("usage: /reward [COUNT 0-10|item|pet]")},
      {"/reward -1", console("usage: /reward [COUNT 0-10|item|pet]")},
      {"/reward item 2", console("usage: /reward [COUNT 0-10|item|pet]")},
      {"hello /xp 5", std::nullopt},
      {"/notifyx 1 a", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(sent(c.line), c.bytes) << c.line;
}

// (128, 91): bool open, u16 main, bool secondary unlocked, u16 secondary, u16 skill, u8 count, then
// per job u8 id, u16 skill 1, u16 skill 2.
Bytes jobsWindow(bool open, int main, bool unlocked, int secondary, int skill) {
  return code(128, 91) + u8(open) + u16(main) + u8(unlocked) + u16(secondary) + u16(skill) + u8(3) + u8(1) + u16(11) +
         u16(12) + u8(2) + u16(21) + u16(22) + u8(3) + u16(31) + u16(31);
}

TEST(PanelCommands, TheJobsWindowShowsThePlayersJobsAndTheLock) {
  const Player other{1000077, "Ana", 0, false, {}};
  EXPECT_EQ(panelCommand("/jobs", other).value().size(), 1u);
  EXPECT_EQ(encodeMessage(panelCommand("/jobs", other)->at(0)), jobsWindow(true, 1, false, 0, 0));
  EXPECT_EQ(encodeMessage(panelCommand("/jobs unlock", other)->at(0)), jobsWindow(true, 1, true, 0, 0));
  EXPECT_EQ(sent("/jobs open"), console("usage: /jobs [unlock|lock]"));
}

TEST(DemoJobs, ChoicesTheRulesAllowChangeTheJobsAndEveryChoiceIsAnsweredWithTheRefresh) {
  DemoJobs jobs;
  constexpr std::int32_t kId = 5;
  jobs.unlockSecondary(kId, true);
  auto choice = [](bool main, int job, const std::string& skill) {
    return Message{144, 30, {boolField(main), integerField(FieldType::U16, job), Field{FieldType::Hex, 0, 0, skill, {}}}};
  };
  const struct {
    Message request;
    Bytes answer;
  } steps[] = {
      {choice(false, 2, std::string("\x00\x16", 2)), jobsWindow(false, 1, true, 2, 22)},
      {choice(false, 3, std::string("\x00\x0B", 2)), jobsWindow(false, 1, true, 2, 22)},  // skill 11 is not job 3's
      {choice(false, 1, std::string("\x00\x0B", 2)), jobsWindow(false, 1, true, 2, 22)},  // the main job
      {choice(false, 3, ""), jobsWindow(false, 1, true, 2, 22)},                            // no skill
      {choice(true, 9, ""), jobsWindow(false, 1, true, 2, 22)},                             // no such job
      {choice(true, 2, ""), jobsWindow(false, 2, true, 0, 0)},  // the secondary job becomes the main one
      {choice(false, 3, std::string("\x00\x1F", 2)), jobsWindow(false, 2, true, 3, 31)},
  };
  for (const auto& step : steps) EXPECT_EQ(encodeMessage(jobs.choose(kId, step.request)), step.answer);
  jobs.unlockSecondary(kId, false);
  EXPECT_EQ(encodeMessage(jobs.window(kId, true)), jobsWindow(true, 2, false, 0, 0));
}

// The owned and buyable flags of a tree's six tiers, from the talents window's bytes: after the kind
// (1), the selection (2), the count (2) and, per tree before it, 2 + 1 + 6 × 4 bytes.
std::vector<std::pair<bool, bool>> tiers(const Bytes& window, int treeIndex) {
  std::vector<std::pair<bool, bool>> out;
  const std::size_t start = 2 + 1 + 2 + 2 + treeIndex * 27 + 3;
  for (int tier = 0; tier < 6; ++tier) out.emplace_back(window[start + tier * 4 + 2], window[start + tier * 4 + 3]);
  return out;
}
int points(const Bytes& window) { return (window[window.size() - 12] << 8) | window[window.size() - 11]; }

TEST(DemoTalents, ATierIsBoughtWhenTheOneBeforeIsOwnedAndThePointsCoverItsPrice) {
  DemoTalents talents;
  constexpr std::int32_t kId = 9;
  const struct {
    int tier;
    int pointsAfter;
    bool bought;
  } purchases[] = {
      {2, 6, false},  // tier 1 is not owned yet
      {1, 5, true},   // price 1
      {1, 5, false},  // already owned
      {3, 3, true},   // price 2
      {2, 3, true},   // the alternative of tier 3: free
      {5, 3, false},  // tier 4 first
      {4, 0, true},   // price 3
      {6, 0, false},  // price 4 with no points left
  };
  for (const auto& p : purchases) {
    const Bytes window = encodeMessage(talents.buy(kId, 1, static_cast<std::uint8_t>(p.tier)));
    EXPECT_EQ(window[2], 0) << "the weapons' kind";
    EXPECT_EQ(window[3] * 256 + window[4], 10 + p.tier) << "the talent bought is selected";
    EXPECT_EQ(points(window), p.pointsAfter) << p.tier;
    EXPECT_EQ(tiers(window, 0)[p.tier - 1].first, p.bought || p.tier == 1) << p.tier;
  }
  // Tree 2 of the same kind is untouched, and with no points left nothing more can be bought.
  const auto autre = tiers(encodeMessage(talents.window(kId, 0, 0)), 1);
  EXPECT_EQ(autre, (std::vector<std::pair<bool, bool>>{{false, false}, {false, false}, {false, false}, {false, false},
                                                        {false, false}, {false, false}}));
  EXPECT_EQ(encodeMessage(talents.window(kId, 2, 0))[5] * 256 + encodeMessage(talents.window(kId, 2, 0))[6], 1)
      << "one tree of mice";
}

}  // namespace
}  // namespace lks::devserver
