/*
 * Turns the world chat commands into one message for the typing player, or a console usage line.
 * /tp, /correct and /flash share point, which requires exactly two numeric words within the 16-bit
 * range. /shake takes an optional strength. The player's id leads the /tp and /correct messages,
 * while /flash and /shake name no mobile.
 */
#include "devserver/world/world_commands.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "devserver/players/command_words.hpp"
#include "devserver/players/console_answer.hpp"
#include "devserver/world/element_records.hpp"
#include "devserver/world/world_codes.hpp"

namespace lks::devserver {
namespace {

using namespace world_code;

constexpr int kFlashRadius = 300;
constexpr std::int32_t kFlashColour = 0xFFFFFF;
constexpr int kShakeMs = 800;
constexpr long kDefaultStrength = 10;
constexpr double kCoordinateLimit = 32767;  // the flash's coordinates are 16-bit

// (X, Y) from the two words after the command, within the 16-bit range that every command can carry.
std::optional<std::pair<double, double>> point(const std::vector<std::string_view>& w) {
  // "/tp 100 -40" gives (100, -40), while "/tp 40000 0" or "/tp 100" gives nothing and the usage.
  if (w.size() != 3) return std::nullopt;
  const auto x = commandNumber<double>(w[1]), y = commandNumber<double>(w[2]);
  if (!x || !y || std::abs(*x) > kCoordinateLimit || std::abs(*y) > kCoordinateLimit) return std::nullopt;
  return std::pair{*x, *y};
}

}  // namespace

std::optional<std::vector<Message>> worldCommand(std::string_view line, const Player& player) {
  const auto w = commandWords(line);
  if (w.empty()) return std::nullopt;
  const auto id = integerField(FieldType::I32, player.id);
  if (w[0] == "/tp") {
    const auto p = point(w);
    if (!p) return consoleAnswer("usage: /tp X Y");
    return std::vector{Message{kGame, kTeleport, {id, floatField(p->first), floatField(p->second)}}};
  }
  if (w[0] == "/correct") {
    const auto p = point(w);
    if (!p) return consoleAnswer("usage: /correct X Y");
    // Unlike the walk corrections, which send false, this sets the last flag to true.
    return std::vector{Message{kGame, kCorrection, {id, floatField(p->first), floatField(p->second), boolField(true)}}};
  }
  if (w[0] == "/flash") {
    const auto p = point(w);
    if (!p) return consoleAnswer("usage: /flash X Y");
    // The coordinates are truncated toward zero into I16 fields, so 12.9 becomes 12 and -12.9
    // becomes -12; point has already kept them within ±32767.
    return std::vector{Message{kGame, kFlash,
                               {integerField(FieldType::I16, static_cast<std::int64_t>(p->first)),
                                integerField(FieldType::I16, static_cast<std::int64_t>(p->second)),
                                integerField(FieldType::I16, kFlashRadius), integerField(FieldType::I32, kFlashColour),
                                integerField(FieldType::U8, 0)}}};
  }
  if (w[0] == "/shake") {
    // No word gives strength 10, one word is parsed and more words fail. The range 1-255 matches
    // the U8 field.
    const auto strength = w.size() == 1 ? std::optional<long>(kDefaultStrength) : w.size() == 2 ? commandNumber<long>(w[1]) : std::nullopt;
    if (!strength || *strength < 1 || *strength > 255) return consoleAnswer("usage: /shake [STRENGTH 1-255]");
    return std::vector{Message{kGame, kShake,
                               {integerField(FieldType::U8, *strength), integerField(FieldType::U16, kShakeMs), boolField(false)}}};
  }
  return std::nullopt;
}

}  // namespace lks::devserver
