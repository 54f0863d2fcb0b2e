/*
 * Keeps the server's copy of the demo world's collision walls and builds the messages that tell
 * clients when they change. The constructor registers the map's walls under ids 1, 2, ... in
 * order. toggleDoor adds or removes the door segment under kDoorWallId and shows or removes the
 * fence sections across it. doorForEntry repeats a shut door for a newcomer. adjust applies a
 * player's arena before the walls. doorShut_ must stay in step with whether the door segment is in
 * walls_, so only toggleDoor changes either.
 */
#include "devserver/world/demo_walls.hpp"

#include "devserver/world/element_records.hpp"
#include "devserver/world/world_codes.hpp"

namespace lks::devserver {
namespace {

using namespace world_code;

// The sections take the mobile ids 9500 to 9503, so the removal messages sent on opening name
// exactly the mobiles sent on shutting.
constexpr std::int32_t kFirstDoorSectionId = 9500;
constexpr int kDoorSections = 4;

using namespace fields;

// Same layout as each wall entry of the world message (id, x1, y1, x2, y2), carrying the door
// segment under its own id.
Message doorWall() {
  const Wall& d = DemoWalls::kDoor;
  return Message{kGame, kAddWall, {i32(DemoWalls::kDoorWallId), i16(d.x1), i16(d.y1), i16(d.x2), i16(d.y2)}};
}

}  // namespace

// Numbering from 1 in the given order matches the ids the world message gives the same walls. The
// door's id 100 stays apart from them while there are fewer than 100 walls.
DemoWalls::DemoWalls(std::span<const Wall> walls) {
  std::int32_t id = 1;
  for (const Wall& wall : walls) walls_.ajouterSegmentCollisionAvecIdentifiant(wall.x1, wall.y1, wall.x2, wall.y2, id++);
}

std::vector<Message> DemoWalls::doorSections(const DemoClips& clips, bool shown) const {
  std::vector<Message> messages;
  for (int i = 0; i < kDoorSections; ++i) {
    const std::int32_t id = kFirstDoorSectionId + i;
    if (!shown) {
      messages.push_back(Message{kGame, kRemoveMobile, {i32(id)}});
      continue;
    }
    // Each section sits at the middle of its quarter of the door: along is 0.125, 0.375, 0.625,
    // 0.875, so from (-40, 300) to (40, 300) the sections stand at x -30, -10, 10 and 30.
    const float along = (i + 0.5F) / kDoorSections;
    const MobileRecord section{.id = id, .isStatic = true, .collides = false, .fadesIn = true, .fadesOut = true,
                               .x = kDoor.x1 + along * (kDoor.x2 - kDoor.x1),
                               .y = kDoor.y1 + along * (kDoor.y2 - kDoor.y1), .creature = clips.fence};
    // The leading false is the new-mobile message's own flag, as in DemoWorld::newMobile.
    Message message{kGame, kNewMobile, {boolField(false)}};
    section.appendTo(message.fields);
    messages.push_back(std::move(message));
  }
  return messages;
}

std::vector<Message> DemoWalls::toggleDoor(const DemoClips& clips) {
  // The flag flips first, so the collision change, the wall message and the sections all follow
  // the new state.
  doorShut_ = !doorShut_;
  std::vector<Message> messages;
  if (doorShut_) {
    walls_.ajouterSegmentCollisionAvecIdentifiant(kDoor.x1, kDoor.y1, kDoor.x2, kDoor.y2, kDoorWallId);
    messages.push_back(doorWall());
  } else {
    walls_.retirerSegmentCollisionDepuisIdentifiant(kDoorWallId);
    messages.push_back(Message{kGame, kRemoveWall, {i32(kDoorWallId)}});
  }
  auto sections = doorSections(clips, doorShut_);
  messages.insert(messages.end(), sections.begin(), sections.end());
  return messages;
}

std::vector<Message> DemoWalls::doorForEntry(const DemoClips& clips) const {
  // An open door needs no message: the world message lists only the map's walls.
  if (!doorShut_) return {};
  std::vector<Message> messages{doorWall()};
  auto sections = doorSections(clips, true);
  messages.insert(messages.end(), sections.begin(), sections.end());
  return messages;
}

Message DemoWalls::setArena(std::int32_t playerId, float x, float y, float radius) {
  // The arena message is sent in both cases; with radius 0 it carries the 0.
  if (radius == 0) {
    arenas_.erase(playerId);
  } else {
    arenas_[playerId] = CercleRencontreTRK{x, y, radius};
  }
  return Message{kGame, kArena, {floatField(x), floatField(y), floatField(radius)}};
}

GestionnaireCollisionsMondeTRK::Point DemoWalls::adjust(std::int32_t playerId, double x, double y, double dx,
                                                        double dy) const {
  const auto arena = arenas_.find(playerId);
  // A step the arena refuses is cancelled whole, leaving (x, y) unchanged; only a step it allows
  // is checked against the walls. Arenas are keyed by id, so a creature id is only affected if an
  // arena was set under that same id.
  if (arena != arenas_.end() && arena->second.refuseDeplacement(x, y, x + dx, y + dy)) return {x, y};
  return walls_.ajusterCibleDeplacementSuivantCollisions(x, y, dx, dy);
}

}  // namespace lks::devserver
