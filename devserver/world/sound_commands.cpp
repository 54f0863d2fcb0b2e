#include "devserver/world/sound_commands.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "devserver/players/command_words.hpp"
#include "devserver/world/world_codes.hpp"

namespace lks::devserver {
namespace {

using namespace world_code;

constexpr double kSoundOffsetX = 200;
constexpr std::int64_t kFullVolume = 100;  // percent
constexpr std::int32_t kNoMobile = 0;      // a world sound at a point names no mobile

std::vector<Message> tell(const std::string& text) { return {Message{kGame, kConsole, {strField(text)}}}; }

}  // namespace

std::optional<std::vector<Message>> soundCommand(std::string_view line, double playerX, double playerY,
                                                 const std::vector<Standing>& creatures) {
  const auto w = commandWords(line);
  if (w.empty()) return std::nullopt;
  if (w[0] == "/combat") {
    if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return tell("usage: /combat on|off");
    return std::vector{Message{kGame, kCombatMusic, {boolField(w[1] == "on")}}};
  }
  if (w[0] == "/sound") {
    const auto code = w.size() == 2 ? commandNumber<std::uint16_t>(w[1]) : std::nullopt;
    if (!code) return tell("usage: /sound CODE (0-65535)");
    return std::vector{Message{kGame, kWorldSound,
                               {integerField(FieldType::I32, kNoMobile), integerField(FieldType::U16, *code),
                                integerField(FieldType::U8, kFullVolume), floatField(playerX + kSoundOffsetX),
                                floatField(playerY)}}};
  }
  if (w[0] == "/say") {
    const auto start = line.find_first_not_of(' ', line.find("/say") + 4);
    if (start == std::string_view::npos) return tell("usage: /say TEXT");
    const auto distance = [&](const Standing& s) { return std::hypot(s.x - playerX, s.y - playerY); };
    const auto nearest = std::min_element(creatures.begin(), creatures.end(),
                                          [&](const Standing& a, const Standing& b) { return distance(a) < distance(b); });
    if (nearest == creatures.end()) return tell("no creature to speak");
    return std::vector{Message{kGame, kMobileSpeech, {integerField(FieldType::I32, nearest->id), strField(std::string(line.substr(start)))}}};
  }
  return std::nullopt;
}

}  // namespace lks::devserver
