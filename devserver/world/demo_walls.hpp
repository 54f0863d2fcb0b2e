#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "devserver/protocol/dispatcher.hpp"
#include "devserver/world/demo_clips.hpp"
#include "devserver/world/demo_map.hpp"
#include "game/_monde/collision/GestionnaireCollisionsMondeTRK.hpp"

namespace lks::devserver {

// The walls the demo world enforces, with the client's own collision geometry: the yard's walls, the
// door of its gate while it is shut, and an arena per player that keeps that player inside.
class DemoWalls {
 public:
  static constexpr std::int32_t kDoorWallId = 100;
  static constexpr Wall kDoor{-40, 300, 40, 300};

  // The map's walls, identified 1, 2, ... in order as the world message gives them.
  explicit DemoWalls(std::span<const Wall> walls = kYardWalls);

  bool doorShut() const { return doorShut_; }
  // Shuts or opens the gate: the wall and the fence sections across it, for every player in the world.
  std::vector<Message> toggleDoor(const DemoClips& clips);
  // What a player entering the world is told about the door (nothing while it is open).
  std::vector<Message> doorForEntry(const DemoClips& clips) const;

  // An arena around (x, y) for one player; a radius of 0 removes it. The message for that player.
  Message setArena(std::int32_t playerId, float x, float y, float radius);
  void forget(std::int32_t playerId) { arenas_.erase(playerId); }

  // Where a player's step from (x, y) by (dx, dy) really ends.
  GestionnaireCollisionsMondeTRK::Point adjust(std::int32_t playerId, double x, double y, double dx,
                                               double dy) const;

 private:
  std::vector<Message> doorSections(const DemoClips& clips, bool shown) const;

  GestionnaireCollisionsMondeTRK walls_;
  bool doorShut_ = false;
  std::map<std::int32_t, CercleRencontreTRK> arenas_;
};

}  // namespace lks::devserver
