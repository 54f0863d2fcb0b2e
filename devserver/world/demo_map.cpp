/*
 * Lays out the demo map and packs it into one sector message per occupied sector. Ground tiles,
 * water, seeded random trees with canopies, the pot with its glow, the plants by the spawn and the
 * fence along kYardWalls are each filed by position into a std::map of sectors. The sectors are
 * then written in key order, each with its decoration and mobile counts. Tree placement is drawn
 * from a generator seeded with seed.
 */
#include "devserver/world/demo_map.hpp"

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <utility>

#include "devserver/world/element_records.hpp"
#include "devserver/world/world_codes.hpp"

namespace lks::devserver {
namespace {

constexpr float kHalfSize = 1600;  // the map spans -1600 to 1600 on both axes
constexpr float kTile = 400;       // a ground or water tile's side
constexpr float kSector = 200;
constexpr float kYardClearance = 380;  // no tree within this of the origin on either axis
struct Area {
  float left, top, right, bottom;
  // Strict bounds widened by margin on every side; with margin 0 a point on the edge is outside.
  bool holds(float x, float y, float margin) const {
    return x > left - margin && x < right + margin && y > top - margin && y < bottom + margin;
  }
};
constexpr Area kPond{600, -1400, 1400, -600};
constexpr int kTreeCandidates = 90;
constexpr float kPotX = 150, kPotY = -150;
constexpr float kFenceStep = 40;  // a fence section's width
constexpr std::array<std::pair<float, float>, 3> kBushes{{{-60, 170}, {-20, 205}, {50, 180}}};
constexpr float kCanopyTreeX = -220, kCanopyTreeY = 230;
constexpr float kBoulderX = 220, kBoulderY = -10;

// A sector's elements, until they are written.
struct Sector {
  std::vector<DecorationRecord> decorations;
  std::vector<MobileRecord> mobiles;
};

// Sector coordinates divide by 200 and truncate toward zero; the key sorts sectors row by row.
std::pair<int, int> sectorOf(float x, float y) {
  // Truncation toward zero makes sector 0 span -200 to 200 on each axis, so the pot at (150, -150)
  // and a point at (-150, 150) both fall in key (0, 0).
  return {static_cast<int>(std::trunc(y / kSector)), static_cast<int>(std::trunc(x / kSector))};
}

}  // namespace

std::vector<Message> demoMapSectors(const DemoClips& clips, std::uint32_t seed) {
  std::map<std::pair<int, int>, Sector> sectors;
  const auto decorate = [&](const DecorationRecord& decoration) {
    sectors[sectorOf(decoration.x, decoration.y)].decorations.push_back(decoration);
  };
  std::int32_t id = 20000;
  // Tile centres run from -1400 to 1400 in steps of 400, an 8 by 8 grid of 64 grass tiles with ids
  // from 20000.
  for (float y = -kHalfSize + kTile / 2; y < kHalfSize; y += kTile) {
    for (float x = -kHalfSize + kTile / 2; x < kHalfSize; x += kTile) {
      decorate({.id = id++, .sortIndex = 0, .picture = clips.grass, .x = x, .y = y});
      // Only the centre (1000, -1000) lies strictly inside the pond, so one water tile is laid;
      // centres at 600 and 1400 sit on its edges and are left out.
      if (kPond.holds(x, y, 0)) decorate({.id = id++, .sortIndex = 1, .picture = clips.water, .x = x, .y = y, .layer = 1});
    }
  }

  std::mt19937 random(seed);
  // Candidates stay 60 units inside the map's edge.
  std::uniform_real_distribution<float> anywhere(-kHalfSize + 60, kHalfSize - 60);
  std::int32_t treeId = 10000;
  for (int i = 0; i < kTreeCandidates; ++i) {
    const float x = anywhere(random), y = anywhere(random);
    // Candidates in the yard square or within 80 of the pond are skipped, so at most 90 trees are
    // placed.
    if ((std::abs(x) < kYardClearance && std::abs(y) < kYardClearance) || kPond.holds(x, y, 80)) continue;
    sectors[sectorOf(x, y)].mobiles.push_back(MobileRecord{.id = treeId++, .isStatic = true, .collides = false,
                                                           .fadesIn = false, .fadesOut = false, .shadowWidth = 60,
                                                           .x = x, .y = y, .creature = clips.tree});
    // Each tree's canopy is a decoration 20 units above its trunk, drawing on the same id counter
    // as the tiles.
    decorate({.id = id++, .sortIndex = 3, .picture = clips.canopy, .x = x, .y = y - 20, .common = {.wind = 2}});
  }

  // Id 100 matches DemoCast::kPotId, so the cast's pot messages refer to this mobile.
  sectors[sectorOf(kPotX, kPotY)].mobiles.push_back(MobileRecord{.type = 11, .id = 100, .isStatic = true, .collides = false,
                                                                 .fadesIn = false, .fadesOut = false, .shadowWidth = 50,
                                                                 .x = kPotX, .y = kPotY, .creature = clips.pot});
  decorate({.id = id++, .sortIndex = 4, .picture = clips.glow, .x = kPotX, .y = kPotY, .common = {.light = 1}});

  // Around the spawn: bushes that sway when walked through, a tree whose crown breathes, and a boulder
  // the player shows through when behind it.
  std::int32_t plantId = 9500;
  // Plant ids run 9500 to 9502 for the bushes, 9503 for the canopy tree and 9504 for the boulder.
  for (const auto& [x, y] : kBushes) {
    sectors[sectorOf(x, y)].mobiles.push_back(MobileRecord{.id = plantId++, .isStatic = true, .collides = false,
                                                           .fadesIn = false, .fadesOut = false, .x = x, .y = y,
                                                           .common = {.wind = 1}, .creature = clips.bush});
  }
  sectors[sectorOf(kCanopyTreeX, kCanopyTreeY)].mobiles.push_back(
      MobileRecord{.id = plantId++, .isStatic = true, .collides = false, .fadesIn = false, .fadesOut = false,
                   .shadowWidth = 60, .x = kCanopyTreeX, .y = kCanopyTreeY, .common = {.wind = 2}, .creature = clips.tree});
  sectors[sectorOf(kBoulderX, kBoulderY)].mobiles.push_back(
      MobileRecord{.id = plantId++, .isStatic = true, .collides = false, .fadesIn = false, .fadesOut = false,
                   .shadowWidth = 120, .x = kBoulderX, .y = kBoulderY, .creature = clips.boulder, .seeThrough = true});

  // The fence: sections side by side along each wall, from its first end.
  std::int32_t fenceId = 9000;
  for (const Wall& wall : kYardWalls) {
    const float dx = static_cast<float>(wall.x2 - wall.x1), dy = static_cast<float>(wall.y2 - wall.y1);
    const float length = std::hypot(dx, dy);
    // Sections are centred every 40 units starting 20 along, so a 200-unit wall gets sections at
    // 20, 60, 100, 140 and 180.
    for (float along = kFenceStep / 2; along < length; along += kFenceStep) {
      const float x = static_cast<float>(wall.x1) + dx * along / length, y = static_cast<float>(wall.y1) + dy * along / length;
      sectors[sectorOf(x, y)].mobiles.push_back(MobileRecord{.id = fenceId++, .isStatic = true, .collides = false,
                                                             .fadesIn = false, .fadesOut = false, .shadowWidth = 0,
                                                             .x = x, .y = y, .creature = clips.fence});
    }
  }

  std::vector<Message> messages;
  for (const auto& [key, sector] : sectors) {
    // Each message holds a u16 decoration count, the decorations, a u16 mobile count and the
    // mobiles; sectors where nothing was filed produce no message.
    Message message{world_code::kGame, world_code::kSector,
                    {integerField(FieldType::U16, static_cast<std::int64_t>(sector.decorations.size()))}};
    for (const auto& decoration : sector.decorations) decoration.appendTo(message.fields);
    message.fields.push_back(integerField(FieldType::U16, static_cast<std::int64_t>(sector.mobiles.size())));
    for (const auto& mobile : sector.mobiles) mobile.appendTo(message.fields);
    messages.push_back(std::move(message));
  }
  return messages;
}

}  // namespace lks::devserver
