/*
 * Turns the chat lines /fx, /fxsol, /zone, /hit, /wind, /dash and /burst into one game message
 * each, placed at the player's position. A bad or extra argument gives a usage line instead. A
 * line whose first word is none of these gives nullopt, so the caller can try its other handlers.
 */
#include "devserver/world/effect_commands.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "devserver/players/command_words.hpp"
#include "devserver/players/console_answer.hpp"
#include "devserver/world/element_records.hpp"
#include "devserver/world/world_codes.hpp"

namespace lks::devserver {
namespace {

using namespace world_code;
using namespace fields;

constexpr std::uint8_t kDamageNumber = 14;
constexpr std::uint8_t kSpecialEffect = 40;
constexpr std::uint8_t kAreaPreview = 42;
constexpr std::uint8_t kWorldEffect = 44;
constexpr std::uint8_t kGroundMark = 47;

constexpr int kGroundMarkCode = 1;
constexpr int kGroundMarkRadius = 120;
constexpr int kGroundMarkMs = 2000;
constexpr std::int64_t kGroundMarkTint = 0x66E0FF;
constexpr int kPreviewId = 1;
constexpr int kPreviewType = 1;
constexpr int kPreviewRadius = 150;
constexpr long kPreviewMs = 3000;
constexpr int kBurstCode = 1;
constexpr int kBurstRadius = 80;
constexpr long kDefaultDamage = 25;
constexpr long kPhysical = 1;
constexpr long kGustRadius = 200;
constexpr long kGustRadiusMax = 2000;
constexpr std::int64_t kGustColour = 0xBFE3F5;
constexpr std::uint8_t kGustGroundOnly = 2;
constexpr long kDashLength = 250;
constexpr long kDashMs = 300;
constexpr std::uint8_t kEaseOutExpo = 1;
constexpr long kCoordinateLimit = 32767;  // a projection's ends are 16-bit

// The word at `index` as a number in [low, high], `fallback` when the line stops before it.
std::optional<long> argument(const std::vector<std::string_view>& w, std::size_t index, long low, long high,
                             long fallback) {
  // A missing word gives the fallback unchecked. A present word must parse and lie in [low, high],
  // or the result is nullopt: "/zone" gives 3000 ms, while "/zone 70000" gives nullopt and so the
  // usage line.
  if (w.size() <= index) return fallback;
  const auto value = commandNumber<long>(w[index]);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::vector<Message>> effectCommand(std::string_view line, std::int32_t playerId, double x, double y,
                                                  const std::vector<Standing>& creatures) {
  const auto w = commandWords(line);
  if (w.empty()) return std::nullopt;
  // Effects sit at the player's position rounded to whole units, sent as 16-bit fields.
  const auto px = i16(std::lround(x)), py = i16(std::lround(y));
  if (w[0] == "/fx") {
    // The code has no default: without a second word the result is nullopt and the usage line.
    const auto code = w.size() >= 2 ? argument(w, 1, 0, 0xFFFF, 0) : std::nullopt;
    const auto plan = argument(w, 2, 0, 2, 0);
    if (!code || !plan || w.size() > 3) return consoleAnswer("usage: /fx CODE [PLAN 0-2]");
    // Plan 2 sends 0 as the owner; plans 0 and 1 send the player's id.
    return std::vector{Message{kGame, kWorldEffect, {u16(*code), px, py, i32(*plan == 2 ? 0 : playerId), u8(*plan), u16(0)}}};
  }
  if (w[0] == "/fxsol") {
    return std::vector{Message{kGame, kGroundMark,
                               {u16(kGroundMarkCode), floatField(x), floatField(y), boolField(true), i32(playerId),
                                u16(kGroundMarkRadius), u16(kGroundMarkMs), i32(kGroundMarkTint)}}};
  }
  if (w[0] == "/zone") {
    const auto ms = argument(w, 1, 0, 0xFFFF, kPreviewMs);
    if (!ms || w.size() > 2) return consoleAnswer("usage: /zone [MS 0-65535]");
    return std::vector{Message{kGame, kAreaPreview,
                               {u16(kPreviewId), u8(kPreviewType), px, py, u16(kPreviewRadius), u16(*ms)}}};
  }
  if (w[0] == "/hit") {
    const auto damage = argument(w, 1, 0, 32767, kDefaultDamage);
    const auto type = argument(w, 2, 0, 255, kPhysical);
    if (!damage || !type || w.size() > 3) return consoleAnswer("usage: /hit [DAMAGE 0-32767] [TYPE 0-255]");
    // The target is the creature nearestStanding picks from the caller's list; with no creatures
    // the player is told so.
    const Standing* target = nearestStanding(creatures, x, y);
    if (!target) return consoleAnswer("no creature to hit");
    return std::vector{Message{kGame, kDamageNumber,
                               {i32(target->id), i32(playerId), u8(*type), i16(*damage), boolField(false)}}};
  }
  if (w[0] == "/wind") {
    const auto radius = argument(w, 1, 1, kGustRadiusMax, kGustRadius);
    if (!radius || w.size() > 2) return consoleAnswer("usage: /wind [RADIUS 1-2000]");
    return std::vector{Message{kGame, kFlash, {px, py, i16(*radius), i32(kGustColour), u8(kGustGroundOnly)}}};
  }
  if (w[0] == "/dash") {
    if (w.size() > 1) return consoleAnswer("usage: /dash");
    const long fromX = std::lround(x), fromY = std::lround(y);
    // The dash goes 250 units east and keeps its y. The end is clamped so it still fits the 16-bit
    // field: from x 32600 it ends at 32767. DemoWorld reads fields 3 and 4 to follow the player to
    // the end.
    const long toX = std::min(fromX + kDashLength, kCoordinateLimit);
    // From, to, duration, no height (apex, start, end), no turning, a trail, eased out.
    return std::vector{Message{kGame, kProjection,
                               {i32(playerId), i16(fromX), i16(fromY), i16(toX), i16(fromY), u16(kDashMs), u16(0),
                                u16(0), u16(0), boolField(false), boolField(true), u8(kEaseOutExpo)}}};
  }
  if (w[0] == "/burst") {
    return std::vector{Message{kGame, kSpecialEffect, {u16(kBurstCode), px, py, u16(kBurstRadius)}}};
  }
  // Not an effect command: nullopt lets the caller pass the line on.
  return std::nullopt;
}

}  // namespace lks::devserver
