/*
 * Keeps the server's authoritative position of each player beside a replay of what its client
 * should predict, and decides when to trust or correct a client. join starts a standing walk. move
 * takes a client's synchronisation and adopts the reported point or queues a correction. tick
 * advances every walking player on both tracks. tick fills the track of recent server positions,
 * and move and place clear it, so a lagging client is judged only against the path since its last
 * word. Corrections go to the mover and headings go to the others.
 */
#include "devserver/world/player_walks.hpp"

#include <algorithm>
#include <cmath>

#include "devserver/world/element_records.hpp"
#include "devserver/world/world_codes.hpp"
#include "game/_monde/_mobile/PasDeplacement.hpp"
#include "game/_monde/UnitesMonde.hpp"

namespace lks::devserver {
namespace {

using namespace world_code;

// The same 255 that PlayerWalk uses for a standing player; tick skips such walks.
constexpr std::uint8_t kStanding = 255;

using namespace fields;

}  // namespace

void PlayerWalks::join(std::int32_t id, double x, double y) { walks_[id] = PlayerWalk{.x = x, .y = y, .clientX = x, .clientY = y, .angle = kStanding, .track = {}}; }

void PlayerWalks::leave(std::int32_t id) { walks_.erase(id); }

const PlayerWalk* PlayerWalks::find(std::int32_t id) const {
  const auto it = walks_.find(id);
  return it == walks_.end() ? nullptr : &it->second;
}

void PlayerWalks::place(std::int32_t id, double x, double y) {
  const auto it = walks_.find(id);
  if (it == walks_.end()) return;
  // Both positions move together so the next tick sees no drift, and the old track is dropped
  // because it no longer leads here.
  it->second.x = it->second.clientX = x;
  it->second.y = it->second.clientY = y;
  it->second.track.clear();
}

Message PlayerWalks::heading(std::int32_t id, const PlayerWalk& walk) {
  return Message{kGame, kHeading,
                 {i32(id), floatField(walk.x), floatField(walk.y), integerField(FieldType::U8, walk.angle)}};
}

void PlayerWalks::correct(std::int32_t id, PlayerWalk& walk, std::vector<PlayerNews>& told) {
  // Resetting the client replay to the server's position keeps the same drift from being corrected
  // again on the next tick.
  walk.clientX = walk.x;
  walk.clientY = walk.y;
  told.push_back({Message{kGame, kCorrection, {i32(id), floatField(walk.x), floatField(walk.y), boolField(false)}},
                  id, PlayerNews::To::Player});
}

// With a tolerance of 24 and the server at (100, 0), a report of (120, 10) is about 22.4 away and
// is accepted. A report of (130, 0) is accepted only if some track point lies within 24 of it. NaN
// or infinite coordinates are always refused.
bool PlayerWalks::believable(const PlayerWalk& walk, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  const auto near = [&](double px, double py) { return std::hypot(x - px, y - py) <= kTolerance; };
  return near(walk.x, walk.y) || std::any_of(walk.track.begin(), walk.track.end(),
                                             [&](const PlayerWalk::Point& p) { return near(p.x, p.y); });
}

std::vector<PlayerNews> PlayerWalks::move(std::int32_t id, double x, double y, std::uint8_t angle) {
  std::vector<PlayerNews> told;
  const auto it = walks_.find(id);
  if (it == walks_.end()) return told;
  PlayerWalk& walk = it->second;
  if (believable(walk, x, y)) {
    walk.x = walk.clientX = x;
    walk.y = walk.clientY = y;
  } else {
    correct(id, walk, told);
  }
  // The track only covers the time since the previous synchronisation, so it restarts here whether
  // the report was adopted or corrected.
  walk.track.clear();
  walk.angle = angle;
  // The heading is relayed after any correction, so it carries the server's position.
  told.push_back({heading(id, walk), id, PlayerNews::To::Others});
  return told;
}

void PlayerWalks::tick(double ms, std::vector<PlayerNews>& told) {
  for (auto& [id, walk] : walks_) {
    if (walk.angle == kStanding) continue;
    const double angle = UnitesMonde::angleOctet(walk.angle);
    // Only the server slows in the zone while the client replay keeps full speed. Over a 50 ms
    // tick the server walks 4.5 units and the client 9, so drift passes 24 after six ticks (27).
    const double factor = kSlowZone.contains(walk.x, walk.y) ? kSlowZone.factor : 1;
    const auto server = PasDeplacement::calculer(kSpeed * factor, angle, ms);
    const auto client = PasDeplacement::calculer(kSpeed, angle, ms);
    const auto serverEnd = walls_.adjust(id, walk.x, walk.y, server.dx, server.dy);
    const auto clientEnd = walls_.adjust(id, walk.clientX, walk.clientY, client.dx, client.dy);
    // A step fully blocked by a wall leaves the position unchanged and records no point.
    if (serverEnd.x != walk.x || serverEnd.y != walk.y) {
      walk.track.push_back({walk.x, walk.y});
      // The track is capped at kTrackLength by dropping its oldest point.
      if (walk.track.size() > kTrackLength) walk.track.pop_front();
    }
    walk.x = serverEnd.x;
    walk.y = serverEnd.y;
    walk.clientX = clientEnd.x;
    walk.clientY = clientEnd.y;
    if (std::hypot(walk.clientX - walk.x, walk.clientY - walk.y) > kTolerance) {
      correct(id, walk, told);
      // The others simulate the walk from the server's position again.
      told.push_back({heading(id, walk), id, PlayerNews::To::Others});
    }
  }
}

}  // namespace lks::devserver
