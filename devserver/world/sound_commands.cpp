/*
 * Turns the sound chat commands into one world message each, or a console usage line. /combat and
 * /sound need no creature. /say and /creature act on the creature nearest the player's position,
 * found through nearestStanding. A line whose first word is none of these returns nothing, so
 * other command handlers can try it.
 */
#include "devserver/world/sound_commands.hpp"

#include <cstdint>
#include <string>

#include "devserver/players/command_words.hpp"
#include "devserver/players/console_answer.hpp"
#include "devserver/world/world_codes.hpp"

namespace lks::devserver {
namespace {

using namespace world_code;
using namespace fields;

constexpr double kSoundOffsetX = 200;
constexpr std::int64_t kFullVolume = 100;  // percent
constexpr std::int32_t kNoMobile = 0;      // a world sound at a point names no mobile
constexpr std::uint8_t kDeath = 9;
constexpr std::uint8_t kAttackEnd = 28;
constexpr std::uint8_t kRising = 93;
constexpr std::int64_t kNoHand = 0, kFirstAttack = 1, kFromTheStart = 0;

// What the nearest creature does: ends its first attack with a hit, dies on the ground, or rises.
std::optional<Message> creatureNews(std::string_view what, std::int32_t creature) {
  if (what == "attack") {
    return Message{kGame, kAttackEnd, {i32(creature), u8(kNoHand), i8(kFirstAttack), u8(kFromTheStart), boolField(true)}};
  }
  if (what == "die") return Message{kGame, kDeath, {i32(creature), boolField(true)}};
  if (what == "rise") return Message{kGame, kRising, {i32(creature)}};
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<Message>> soundCommand(std::string_view line, double playerX, double playerY,
                                                 const std::vector<Standing>& creatures) {
  const auto w = commandWords(line);
  if (w.empty()) return std::nullopt;
  if (w[0] == "/combat") {
    if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return consoleAnswer("usage: /combat on|off");
    // The single bool field switches the combat music on or back off.
    return std::vector{Message{kGame, kCombatMusic, {boolField(w[1] == "on")}}};
  }
  if (w[0] == "/sound") {
    const auto code = w.size() == 2 ? commandNumber<std::uint16_t>(w[1]) : std::nullopt;
    if (!code) return consoleAnswer("usage: /sound CODE (0-65535)");
    // A point sound names no mobile and plays at full volume 200 units to the right of the player:
    // from (50, 80) it sounds at (250, 80).
    return std::vector{Message{kGame, kWorldSound,
                               {i32(kNoMobile), u16(*code), u8(kFullVolume), floatField(playerX + kSoundOffsetX),
                                floatField(playerY)}}};
  }
  if (w[0] == "/say") {
    // The text is cut from the raw line rather than rebuilt from the words, so its inner spaces
    // survive: "/say  hello  there" speaks "hello  there". With nothing after the command,
    // find_first_not_of gives npos.
    const auto start = line.find_first_not_of(' ', line.find("/say") + 4);
    if (start == std::string_view::npos) return consoleAnswer("usage: /say TEXT");
    const Standing* nearest = nearestStanding(creatures, playerX, playerY);
    if (!nearest) return consoleAnswer("no creature to speak");
    return std::vector{Message{kGame, kMobileSpeech, {i32(nearest->id), strField(std::string(line.substr(start)))}}};
  }
  if (w[0] == "/creature") {
    const Standing* nearest = nearestStanding(creatures, playerX, playerY);
    // The word is checked before the creature, so a bad word shows the usage even when nobody is
    // near; in that case the id passed is never sent.
    const auto news = w.size() == 2 ? creatureNews(w[1], nearest ? nearest->id : 0) : std::nullopt;
    if (!news) return consoleAnswer("usage: /creature attack|die|rise");
    if (!nearest) return consoleAnswer("no creature near");
    return std::vector{*news};
  }
  return std::nullopt;
}

}  // namespace lks::devserver
