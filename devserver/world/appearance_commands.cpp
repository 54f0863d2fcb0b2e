/*
 * Parses the chat commands that change the typing player's aura, weapon glow and pose into game
 * messages carrying that player's id. Lines whose first word is none of these give nullopt,
 * leaving them to other handlers. Bad arguments give a console usage answer instead.
 */
#include "devserver/world/appearance_commands.hpp"

#include <string>

#include "devserver/players/command_words.hpp"
#include "devserver/players/console_answer.hpp"
#include "devserver/world/world_codes.hpp"

namespace lks::devserver {
namespace {

using namespace world_code;
using namespace fields;

constexpr std::uint8_t kAura = 50;
constexpr std::uint8_t kRewardPose = 59;
constexpr std::uint8_t kWeaponColour = 106;
constexpr std::uint32_t kAuraColour = 0x66E0FF;
constexpr long kAuraTypeMax = 2;
constexpr const char* kPosePicture = "interface/icones/4.png";

// RRGGBB in hexadecimal, with or without a leading "#".
std::optional<std::uint32_t> colour(std::string_view word) {
  // Drops one leading '#', so "#66e0ff" and "66e0ff" parse alike in base 16; values above 0xFFFFFF
  // are refused.
  if (word.starts_with('#')) word.remove_prefix(1);
  const auto value = commandNumber<std::uint32_t>(word, 16);
  if (!value || *value > 0xFFFFFF) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::vector<Message>> appearanceCommand(std::string_view line, std::int32_t playerId) {
  const auto w = commandWords(line);
  if (w.empty()) return std::nullopt;
  if (w[0] == "/aura") {
    const auto type = w.size() >= 3 ? commandNumber<long>(w[1]) : std::nullopt;
    const auto radius = w.size() >= 3 ? commandNumber<long>(w[2]) : std::nullopt;
    // With exactly three words the tint defaults to kAuraColour, so "/aura 1 200" sends type 1,
    // radius 200 and colour 0x66E0FF. Two words leave type unset and give the usage.
    const auto tint = w.size() == 4 ? colour(w[3]) : std::optional(kAuraColour);
    // One range check covers everything: type 1 or 2, radius within a u16, and at most four words.
    if (!type || !radius || !tint || *type < 1 || *type > kAuraTypeMax || *radius < 0 || *radius > 0xFFFF || w.size() > 4) {
      return consoleAnswer("usage: /aura TYPE 1-2 RADIUS 0-65535 [COLOUR RRGGBB]");
    }
    return std::vector{Message{kGame, kAura, {i32(playerId), u8(*type), u16(*radius), i32(*tint)}}};
  }
  if (w[0] == "/weapon") {
    // Exactly one argument; "/weapon" alone or with extra words gives the usage.
    const auto tint = w.size() == 2 ? colour(w[1]) : std::nullopt;
    if (!tint) return consoleAnswer("usage: /weapon COLOUR (RRGGBB, 0 takes the glow off)");
    return std::vector{Message{kGame, kWeaponColour, {i32(playerId), i32(*tint)}}};
  }
  if (w[0] == "/pose") {
    if (w.size() != 1) return consoleAnswer("usage: /pose");
    return std::vector{Message{kGame, kRewardPose, {i32(playerId), strField(kPosePicture)}}};
  }
  return std::nullopt;
}

}  // namespace lks::devserver
