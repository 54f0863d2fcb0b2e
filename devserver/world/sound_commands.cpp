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

}  // namespace

std::optional<std::vector<Message>> soundCommand(std::string_view line, double playerX, double playerY,
                                                 const std::vector<Standing>& creatures) {
  const auto w = commandWords(line);
  if (w.empty()) return std::nullopt;
  if (w[0] == "/combat") {
    if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return consoleAnswer("usage: /combat on|off");
    return std::vector{Message{kGame, kCombatMusic, {boolField(w[1] == "on")}}};
  }
  if (w[0] == "/sound") {
    const auto code = w.size() == 2 ? commandNumber<std::uint16_t>(w[1]) : std::nullopt;
    if (!code) return consoleAnswer("usage: /sound CODE (0-65535)");
    return std::vector{Message{kGame, kWorldSound,
                               {i32(kNoMobile), u16(*code), u8(kFullVolume), floatField(playerX + kSoundOffsetX),
                                floatField(playerY)}}};
  }
  if (w[0] == "/say") {
    const auto start = line.find_first_not_of(' ', line.find("/say") + 4);
    if (start == std::string_view::npos) return consoleAnswer("usage: /say TEXT");
    const Standing* nearest = nearestStanding(creatures, playerX, playerY);
    if (!nearest) return consoleAnswer("no creature to speak");
    return std::vector{Message{kGame, kMobileSpeech, {i32(nearest->id), strField(std::string(line.substr(start)))}}};
  }
  return std::nullopt;
}

}  // namespace lks::devserver
