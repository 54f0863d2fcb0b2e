/*
 * Parses the presentation chat commands and builds the one world message each sends, or a console
 * usage line. command splits the line into words, handles /emoji on the player itself and hands
 * /carry to carry. For /fxloop, /interact and /blink it checks the numbers before looking up the
 * nearest creature, so bad arguments are reported even when no creature is near. carry keeps one
 * carried creature per player in carried_, which forget clears on leaving. The interaction request
 * is registered with a handler that does nothing.
 */
#include "devserver/world/presentation_commands.hpp"

#include <string>

#include "devserver/players/command_words.hpp"
#include "devserver/players/console_answer.hpp"
#include "devserver/world/world_codes.hpp"

namespace lks::devserver {
namespace {

using namespace world_code;
using namespace fields;

constexpr std::uint8_t kLoopEffects = 34;
constexpr std::uint8_t kCarry = 51;
constexpr std::uint8_t kInteractions = 52;
constexpr std::uint8_t kBlink = 60;
constexpr std::uint8_t kEmoji = 65;
constexpr std::uint8_t kRequests = 144, kInteraction = 8;

constexpr std::size_t kMostCodes = 255;  // a count byte
constexpr long kLongestBlinkMs = 600000;

// The words after the command as numbers in [low, high]; nothing when one is not, or when there are too many.
std::optional<std::vector<long>> numbers(const std::vector<std::string_view>& words, long low, long high) {
  // words[0] is the command, so there is one code per remaining word; callers reach this only with
  // a non-empty list. More than 255 codes cannot fit the count byte. A single non-number or
  // out-of-range word refuses the whole line, and a bare command gives an empty list.
  if (words.size() - 1 > kMostCodes) return std::nullopt;
  std::vector<long> out;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const auto value = commandNumber<long>(words[i]);
    if (!value || *value < low || *value > high) return std::nullopt;
    out.push_back(*value);
  }
  return out;
}

// A count byte, then the codes as fields of one type.
void appendCodes(std::vector<Field>& fields, const std::vector<long>& codes, Field (*field)(std::int64_t)) {
  // With no codes the count is 0, which is how /fxloop and /interact clear the creature's codes.
  fields.push_back(u8(static_cast<std::int64_t>(codes.size())));
  for (const long code : codes) fields.push_back(field(code));
}

}  // namespace

std::optional<std::vector<Message>> PresentationCommands::command(std::string_view line, std::int32_t playerId,
                                                                  double x, double y,
                                                                  const std::vector<Standing>& creatures) {
  const auto w = commandWords(line);
  if (w.empty()) return std::nullopt;
  if (w[0] == "/emoji") {
    // Any word count other than one leaves the code empty and shows the usage.
    const auto code = w.size() == 2 ? commandNumber<std::uint8_t>(w[1]) : std::nullopt;
    if (!code) return consoleAnswer("usage: /emoji CODE (0-255)");
    return std::vector{Message{kGame, kEmoji, {i32(playerId), u8(*code)}}};
  }
  if (w[0] == "/carry") return carry(w, playerId, x, y, creatures);
  const bool loops = w[0] == "/fxloop", interactions = w[0] == "/interact", blink = w[0] == "/blink";
  if (!loops && !interactions && !blink) return std::nullopt;
  // /fxloop codes become I16 fields and /interact codes bytes. /blink needs exactly one duration;
  // for example "/blink 3000" gives {3000}.
  const auto codes = loops ? numbers(w, INT16_MIN, INT16_MAX)
                     : interactions ? numbers(w, 0, UINT8_MAX)
                                    : (w.size() == 2 ? numbers(w, 1, kLongestBlinkMs) : std::nullopt);
  if (!codes) {
    return consoleAnswer(loops          ? "usage: /fxloop [CODE...] (-32768-32767; 34 the shield)"
                         : interactions ? "usage: /interact [CODE...] (0-255)"
                                        : "usage: /blink MS (1-" + std::to_string(kLongestBlinkMs) + ")");
  }
  const Standing* creature = nearestStanding(creatures, x, y);
  if (!creature) return consoleAnswer("no creature near");
  Message message{kGame, loops ? kLoopEffects : interactions ? kInteractions : kBlink, {i32(creature->id)}};
  // The blink duration goes out as one I32 with no count byte.
  if (blink) message.fields.push_back(i32(codes->front()));
  else appendCodes(message.fields, *codes, loops ? &i16 : &u8);
  return std::vector{std::move(message)};
}

std::optional<std::vector<Message>> PresentationCommands::carry(const std::vector<std::string_view>& words,
                                                                std::int32_t playerId, double x, double y,
                                                                const std::vector<Standing>& creatures) {
  // Only "/carry" alone or "/carry off" is accepted.
  const bool off = words.size() == 2 && words[1] == "off";
  if (words.size() > 2 || (words.size() == 2 && !off)) return consoleAnswer("usage: /carry [off]");
  const auto held = carried_.find(playerId);
  if (off) {
    if (held == carried_.end()) return consoleAnswer("you carry nothing");
    const std::int32_t creature = held->second;
    // The entry is erased before the message is built, so a second "/carry off" answers that
    // nothing is carried.
    carried_.erase(held);
    return std::vector{Message{kGame, kCarry, {i32(playerId), i32(creature), boolField(false)}}};
  }
  // A carrier holds one creature: a second /carry is refused rather than replacing the entry.
  if (held != carried_.end()) return consoleAnswer("you carry something already: /carry off puts it down");
  const Standing* creature = nearestStanding(creatures, x, y);
  if (!creature) return consoleAnswer("no creature near");
  carried_[playerId] = creature->id;
  return std::vector{Message{kGame, kCarry, {i32(playerId), i32(creature->id), boolField(true)}}};
}

void registerInteractionProtocol(Dispatcher& dispatcher) {
  // The handler ignores the request.
  dispatcher.add(kRequests, kInteraction, "i32 hex", [](const Message&, ClientContext&) {});
}

}  // namespace lks::devserver
