/*
 * Turns a chat line into the server messages that open a demo window for the player who typed it,
 * or into a console usage answer when the arguments are bad. panelCommand splits the line into
 * words, picks the command by its first word and builds the message with the helpers above it.
 * /jobs and /talents take their windows from the shared DemoJobs and DemoTalents state, keyed by
 * the player's id. A line whose first word is no command gives nothing, so the caller treats it as
 * chat.
 */
#include "devserver/players/panel_commands.hpp"

#include <cstdint>
#include <string>

#include "devserver/players/command_words.hpp"
#include "devserver/players/console_answer.hpp"
#include "devserver/players/demo_jobs.hpp"
#include "devserver/players/demo_talents.hpp"
#include "devserver/profile/demo_equipment.hpp"

namespace lks::devserver {
namespace {

constexpr std::uint8_t kGame = 128;
constexpr std::uint8_t kGiftChest = 58;
constexpr std::uint8_t kShowNotification = 98;
constexpr std::uint8_t kCloseNotification = 99;
constexpr std::uint8_t kRenumberNotification = 100;
constexpr std::uint8_t kExperienceGain = 122;
constexpr std::uint8_t kWorldMap = 105;
constexpr std::uint8_t kRewards = 94;
constexpr std::uint8_t kItemReward = 1;
constexpr long kMostRewards = 10;

constexpr std::int32_t kDemoChest = 1;
constexpr std::int32_t kDemoExperience = 180, kDemoFullLevel = 200, kDemoLevel = 2;

using namespace fields;

// Accepts only numbers from 0 to 65535, the range of the u16 identifier fields.
std::optional<std::uint16_t> identifier(std::string_view word) {
  const auto value = commandNumber<long>(word);
  if (!value || *value < 0 || *value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(*value);
}

// The line after its first two words, as typed.
std::string_view restAfterTwoWords(std::string_view line, const std::vector<std::string_view>& w) {
  // This is the offset in line just past the second word, which assumes the words are views into
  // line itself. Example: "/notify 5   hello there" gives "hello there", with the spaces inside
  // the text kept.
  const auto end = static_cast<std::size_t>(w[1].data() + w[1].size() - line.data());
  const auto start = line.find_first_not_of(' ', end);
  return start == std::string_view::npos ? std::string_view{} : line.substr(start);
}

std::optional<std::vector<Message>> experience(const std::vector<std::string_view>& w) {
  if (w.size() != 2 && w.size() != 5) return std::nullopt;
  const auto gain = commandNumber<std::int32_t>(w[1]);
  // With two words the defaults are used; with five, each of BEFORE, FULL and LEVEL must parse.
  std::optional<std::int32_t> before = kDemoExperience, full = kDemoFullLevel, level = kDemoLevel;
  if (w.size() == 5) {
    before = commandNumber<std::int32_t>(w[2]);
    full = commandNumber<std::int32_t>(w[3]);
    level = commandNumber<std::int32_t>(w[4]);
  }
  if (!gain || !before || !full || !level || *level < 0 || *level > 65535) return std::nullopt;
  // The level after counts the full levels passed; a full level of 0 goes as typed, for the client to refuse.
  std::int64_t after = *level;
  // Example: "/xp 50" gives 2 + (180 + 50) / 200 = 3, and "/xp -200" gives 2 + (-20 / 200) = 2,
  // since the division truncates toward zero.
  if (*full > 0) after += (static_cast<std::int64_t>(*before) + *gain) / *full;
  // The level after must fit its u16 field, like the level before.
  if (after < 0 || after > 65535) return std::nullopt;
  return std::vector{Message{kGame, kExperienceGain, {i32(*gain), i32(*before), i32(*full), u16(*level), u16(after)}}};
}

// A burst of rewards of the kinds that carry no clip, in turn: a title, a special reward and a job.
Message rewards(long count) {
  std::vector<Field> fields{integerField(FieldType::U8, count)};
  for (long n = 0; n < count; ++n) {
    // The kinds cycle 4, 6, 5 as n grows, and the value goes up by one each round. Example: a
    // count of 4 writes kind 4 value 1, kind 6 value 1, kind 5 value 1, then kind 4 value 2.
    switch (n % 3) {
      case 0:
        fields.push_back(integerField(FieldType::U8, 4));
        fields.push_back(u16(1 + n / 3));
        break;
      case 1:
        fields.push_back(integerField(FieldType::U8, 6));
        fields.push_back(integerField(FieldType::U8, 1 + n / 3));
        break;
      default:
        fields.push_back(integerField(FieldType::U8, 5));
        // The job value cycles from 1 to 3, so a burst of ten rewards names jobs 1, 2 and 3.
        fields.push_back(integerField(FieldType::U8, 1 + (n / 3) % 3));
        break;
    }
  }
  return Message{kGame, kRewards, fields};
}

// One reward, the demo's cap.
Message itemReward() {
  // A count of 1, then the item kind, then the cap's equipment record.
  std::vector<Field> fields{u8(1), u8(kItemReward)};
  appendEquipmentRecord(fields, kDemoCap);
  return Message{kGame, kRewards, fields};
}

Message giftChest() {
  std::vector<Field> fields{i32(kDemoChest), integerField(FieldType::U8, 3)};
  for (int gift = 1; gift <= 3; ++gift) {
    // Each gift's identifier and its category are both the gift's number, 1 to 3.
    fields.push_back(i32(gift));
    fields.push_back(i32(gift));  // category
  }
  return Message{kGame, kGiftChest, fields};
}

}  // namespace

std::optional<std::vector<Message>> panelCommand(std::string_view line, const Player& player) {
  const auto w = commandWords(line);
  if (w.empty()) return std::nullopt;
  if (w[0] == "/notify") {
    // Needs an ID and at least one word of text; the text is the rest of the line as typed, not
    // the remaining words joined.
    const auto id = w.size() >= 3 ? identifier(w[1]) : std::nullopt;
    if (!id) return consoleAnswer("usage: /notify ID TEXT");
    return std::vector{Message{kGame, kShowNotification, {u16(*id), strField(std::string(restAfterTwoWords(line, w)))}}};
  }
  if (w[0] == "/unnotify") {
    const auto id = w.size() == 2 ? identifier(w[1]) : std::nullopt;
    if (!id) return consoleAnswer("usage: /unnotify ID");
    return std::vector{Message{kGame, kCloseNotification, {u16(*id)}}};
  }
  if (w[0] == "/renotify") {
    const auto before = w.size() == 3 ? identifier(w[1]) : std::nullopt;
    const auto after = w.size() == 3 ? identifier(w[2]) : std::nullopt;
    if (!before || !after) return consoleAnswer("usage: /renotify OLD NEW");
    return std::vector{Message{kGame, kRenumberNotification, {u16(*before), u16(*after)}}};
  }
  if (w[0] == "/xp") {
    auto messages = experience(w);
    if (!messages) return consoleAnswer("usage: /xp GAIN [BEFORE FULL LEVEL]");
    return messages;
  }
  if (w[0] == "/jobs") {
    if (w.size() == 2 && (w[1] == "unlock" || w[1] == "lock")) {
      // The lock state changes in the shared DemoJobs before the window is built, so the window
      // shows the new state.
      DemoJobs::shared().unlockSecondary(player.id, w[1] == "unlock");
    } else if (w.size() != 1) {
      return consoleAnswer("usage: /jobs [unlock|lock]");
    }
    return std::vector{DemoJobs::shared().window(player.id, true)};
  }
  if (w[0] == "/talents") {
    if (w.size() != 1) return consoleAnswer("usage: /talents");
    return std::vector{DemoTalents::shared().window(player.id, 0, 0)};
  }
  if (w[0] == "/reward") {
    // This is checked before the number parse, which "item" would fail.
    if (w.size() == 2 && w[1] == "item") return std::vector{itemReward()};
    // No argument means 3 rewards; more than one argument fails the usage check.
    const auto count = w.size() == 1 ? std::optional<long>(3) : w.size() == 2 ? commandNumber<long>(w[1]) : std::nullopt;
    if (!count || *count < 0 || *count > kMostRewards) return consoleAnswer("usage: /reward [COUNT 0-10|item|pet]");
    return std::vector{rewards(*count)};
  }
  if (w[0] == "/map") {
    if (w.size() != 1) return consoleAnswer("usage: /map");
    return std::vector{Message{kGame, kWorldMap, {}}};
  }
  if (w[0] == "/chest") {
    if (w.size() != 1) return consoleAnswer("usage: /chest");
    return std::vector{giftChest()};
  }
  return std::nullopt;
}

}  // namespace lks::devserver
