/*
 * Turns "/quest" chat lines into quest-panel messages for the player who typed them. When the
 * first word is not exactly "/quest", nothing is returned, so the line is left to other commands
 * or to chat. Objectives carry a text key, a target and, for the first one, a fixed place.
 */
#include "devserver/players/demo_quests.hpp"

#include <cstdint>
#include <string>

#include "devserver/players/command_words.hpp"
#include "devserver/players/console_answer.hpp"

namespace lks::devserver {
namespace {

constexpr std::uint8_t kGame = 128;
constexpr std::uint8_t kNewObjective = 113, kRemoveObjective = 114, kValidateObjective = 115, kResetQuests = 125;
constexpr std::uint8_t kPointsAtSkillBar = 1;
// Inside the yard, a few steps east of the spawn point.
constexpr double kPlaceX = 260, kPlaceY = 120;

using namespace fields;

// The order is id, text key, target and placed flag, then x and y as floats only when placed, then
// a trailing i32 zero.
Message objective(std::int32_t id, const char* text, std::uint8_t target, bool placed) {
  std::vector<Field> fields{i32(id), strField(text), integerField(FieldType::U8, target), boolField(placed)};
  if (placed) {
    fields.push_back(Field{FieldType::Float, 0, kPlaceX, {}, {}});
    fields.push_back(Field{FieldType::Float, 0, kPlaceY, {}, {}});
  }
  fields.push_back(i32(0));
  return Message{kGame, kNewObjective, fields};
}

}  // namespace

std::optional<std::vector<Message>> questCommand(std::string_view line, const Player&) {
  const auto w = commandWords(line);
  if (w.empty() || w[0] != "/quest") return std::nullopt;
  if (w.size() == 1) {
    return std::vector{objective(1, "quete.lanterne", 0, true), objective(2, "quete.competence", kPointsAtSkillBar, false),
                       objective(3, "quete.parler", 0, false)};
  }
  if (w.size() == 2 && w[1] == "reset") return std::vector{Message{kGame, kResetQuests, {}}};
  // Only a three-word line can carry an id, and commandNumber needs the whole word as a number, so
  // "/quest validate", "/quest validate 7a" and "/quest reset now" all get the usage.
  const auto id = w.size() == 3 ? commandNumber<std::int32_t>(w[2]) : std::nullopt;
  if (id && w[1] == "validate") return std::vector{Message{kGame, kValidateObjective, {i32(*id)}}};
  if (id && w[1] == "remove") return std::vector{Message{kGame, kRemoveObjective, {i32(*id)}}};
  return consoleAnswer("usage: /quest [validate ID|remove ID|reset]");
}

}  // namespace lks::devserver
