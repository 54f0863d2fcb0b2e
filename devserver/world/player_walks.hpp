#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "devserver/players/lobby.hpp"
#include "devserver/world/demo_walls.hpp"

namespace lks::devserver {

// Where a player is on the server, and where its client believes it is.
struct PlayerWalk {
  struct Point {
    double x, y;
  };
  double x = 0, y = 0;              // the server's own simulation, which is authoritative
  double clientX = 0, clientY = 0;  // the same walk without what only the server knows (the slow zone)
  std::uint8_t angle = 255;         // in steps of 1.5 degrees, 255 standing
  // Where the server has walked the player since its last synchronisation, oldest first. A client
  // reports its place as of its last frame, and its message takes a while to arrive: a slow page's
  // player stands somewhere the server has already walked it through, which is not a fault.
  std::deque<Point> track;
};

// A rectangle of the ground that halves a walker's speed. Clients do not know it, so walking through
// it drifts their prediction and the server corrects them.
struct SlowZone {
  double x1, y1, x2, y2;
  double factor;
  bool contains(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Follows the players' own walks with the client's movement step, stopped by the same walls as the
// client's: a client's position close to the server's, or to where the server walked it since the
// client's last word, is adopted, any other is corrected; moves
// are relayed to the other players, never back to the mover.
class PlayerWalks {
 public:
  explicit PlayerWalks(const DemoWalls& walls) : walls_(walls) {}

  static constexpr double kTolerance = 24;  // world units between the client's and the server's position
  static constexpr std::uint16_t kSpeed = 180;  // world units a second, the players' record speed
  static constexpr SlowZone kSlowZone{100, 0, 260, 200, 0.5};
  static constexpr std::size_t kTrackLength = 200;  // ten seconds of walking in ticks of 50 ms

  void join(std::int32_t id, double x, double y);
  void leave(std::int32_t id);
  const PlayerWalk* find(std::int32_t id) const;
  const std::map<std::int32_t, PlayerWalk>& all() const { return walks_; }
  // The server moved the player itself (a teleport, a correction it ordered).
  void place(std::int32_t id, double x, double y);

  // The player's synchronisation: where its client has it and where it heads now.
  std::vector<PlayerNews> move(std::int32_t id, double x, double y, std::uint8_t angle);
  // One tick of `ms` milliseconds: every walking player moves on; drifted ones are corrected.
  void tick(double ms, std::vector<PlayerNews>& told);

  static Message heading(std::int32_t id, const PlayerWalk& walk);

 private:
  static void correct(std::int32_t id, PlayerWalk& walk, std::vector<PlayerNews>& told);
  // Whether (x, y) is within the tolerance of where the server has the player now or has had it on
  // this walk: a client behind its server is late, one ahead of it or off its path is wrong.
  static bool believable(const PlayerWalk& walk, double x, double y);

  const DemoWalls& walls_;
  std::map<std::int32_t, PlayerWalk> walks_;
};

}  // namespace lks::devserver
