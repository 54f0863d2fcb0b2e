// The walls the demo world enforces: the yard's, the gate's door as the door command shuts and opens
// it, and a player's arena; the messages written by hand from the wall and arena layouts.
#include <gtest/gtest.h>

#include <bit>

#include "devserver/protocol/message_codec.hpp"
#include "devserver/world/demo_walls.hpp"
#include "tests/devserver/wire_bytes.hpp"

namespace lks::devserver {
namespace {

using namespace test::wire;


DemoClips clips() {
  DemoClips c;
  c.fence = "fence";
  return c;
}

struct Pas {
  const char* nom;
  double x, y, dx, dy, finX, finY;
};

void verifierPas(const DemoWalls& murs, std::int32_t joueur, std::initializer_list<Pas> pas) {
  for (const auto& p : pas) {
    const auto fin = murs.adjust(joueur, p.x, p.y, p.dx, p.dy);
    EXPECT_NEAR(fin.x, p.finX, 1e-9) << p.nom;
    EXPECT_NEAR(fin.y, p.finY, 1e-9) << p.nom;
  }
}

TEST(DemoWalls, TheYardsWallsStopPlayersOneUnitShort) {
  const DemoWalls murs;
  verifierPas(murs, 7,
              {{"east wall", 290, 0, 20, 0, 299, 0},
               {"north wall", 0, -290, 0, -20, 0, -299},
               {"through the open gate", 0, 290, 0, 20, 0, 310},
               {"inside", 0, 0, 20, 5, 20, 5}});
}

TEST(DemoWalls, TheDoorShutsAndOpensTheGateForEveryone) {
  DemoWalls murs;
  EXPECT_TRUE(murs.doorForEntry(clips()).empty());
  auto fermeture = murs.toggleDoor(clips());
  ASSERT_EQ(fermeture.size(), 5u) << "the wall and four fence sections";
  // (128, 56) i32 identifier, i16 x1, y1, x2, y2
  EXPECT_EQ(encodeMessage(fermeture[0]), code(128, 56) + i32(100) + i16(-40) + i16(300) + i16(40) + i16(300));
  for (std::size_t i = 1; i < fermeture.size(); ++i) EXPECT_EQ(fermeture[i].low, 1) << "a new mobile";
  EXPECT_EQ(murs.doorForEntry(clips()).size(), 5u);
  verifierPas(murs, 7, {{"the shut gate", 0, 290, 0, 20, 0, 299}});

  auto ouverture = murs.toggleDoor(clips());
  ASSERT_EQ(ouverture.size(), 5u);
  EXPECT_EQ(encodeMessage(ouverture[0]), code(128, 57) + i32(100));
  EXPECT_EQ(encodeMessage(ouverture[1]), code(128, 19) + i32(9500));
  verifierPas(murs, 7, {{"open again", 0, 290, 0, 20, 0, 310}});
}

TEST(DemoWalls, AnArenaKeepsOnlyItsPlayerInside) {
  DemoWalls murs;
  // (128, 118) float x, float y, float radius
  EXPECT_EQ(encodeMessage(murs.setArena(7, 10, -20, 100)), code(128, 118) + f32(10) + f32(-20) + f32(100));
  verifierPas(murs, 7, {{"leaving", 105, -20, 10, 0, 105, -20}, {"inside", 10, -20, 50, 0, 60, -20}});
  verifierPas(murs, 8, {{"another player", 105, -20, 10, 0, 115, -20}});
  EXPECT_EQ(encodeMessage(murs.setArena(7, 10, -20, 0)), code(128, 118) + f32(10) + f32(-20) + f32(0));
  verifierPas(murs, 7, {{"arena gone", 105, -20, 10, 0, 115, -20}});
}

}  // namespace
}  // namespace lks::devserver
