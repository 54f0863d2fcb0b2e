// The server's wall and arena messages reaching the world's collision geometry, and the arena's ring.
#include <cmath>

#include "shared/outils/ErreurZelk.hpp"
#include "tests/game/_monde/monde_fixture.hpp"

namespace lks::test {
namespace {

class MondeCollisionTest : public MondeTest {};

// A move from (x, y) by (dx, dy) ends where the world lets it.
::testing::AssertionResult finitEn(const MondeTRK& monde, double x, double y, double dx, double dy, double fx,
                                   double fy) {
  // The world returns where a move from (x, y) by (dx, dy) may end; both axes must match within
  // 1e-9, and a failure reports the point reached.
  const auto fin = monde.ajusterCibleDeplacementSuivantCollisions(x, y, dx, dy);
  if (std::abs(fin.x - fx) < 1e-9 && std::abs(fin.y - fy) < 1e-9) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "ended at " << fin.x << ", " << fin.y;
}

// The two complete walls stand at x = 100 and x = -100, so a move of 150 either way from the
// origin stops one unit short of the wall, at 99 or -99.
TEST_F(MondeCollisionTest, AMapsWallsStopMovesAndACutListKeepsTheWallsBeforeIt) {
  // Background 0x102030, three walls announced, the third cut after its identifier and first end.
  auto message = MsgZelk(octets("80 04 00102030 0003"
                                "00000001 0064 FF38 0064 00C8"    // x = 100 from y = -200 to 200
                                "00000002 FF9C FF38 FF9C 00C8"    // x = -100
                                "00000003 0000 0000"));
  // The truncated third record makes reception throw, yet the walls read before it stay in the
  // world and no segment is kept for identifier 3.
  EXPECT_THROW(recevoir(std::move(message)), ErreurZelk);
  EXPECT_TRUE(finitEn(*monde, 0, 0, 150, 0, 99, 0));
  EXPECT_TRUE(finitEn(*monde, 0, 0, -150, 0, -99, 0));
  EXPECT_EQ(monde->collisions().recupSegmentCollision(3), nullptr);

  // A new map replaces the walls rather than adding to them, so the same move now runs its full
  // 150.
  recevoir("80 04 00000000 0000");  // the next map has no walls
  EXPECT_TRUE(finitEn(*monde, 0, 0, 150, 0, 150, 0));
}

TEST_F(MondeCollisionTest, WallsAreAddedMovedAndRemovedByTheirMessages) {
  const struct {
    const char* nom;
    const char* message;
    double finX;
  } etapes[] = {
      {"added at x = 50", "80 38 0000002A 0032 FF9C 0032 0064", 49},
      {"moved to x = -20 .. a wall behind the start", "80 3D 0000002A FFEC FF9C FFEC 0064", 80},
      {"moved to x = 30", "80 3D 0000002A 001E FF9C 001E 0064", 29},
      {"an unknown wall is not moved", "80 3D 00000063 0028 FF9C 0028 0064", 29},
      {"an unknown wall is not removed", "80 39 00000063", 29},
      {"removed", "80 39 0000002A", 80},
  };
  // The steps share one world and apply in order, each moving 80 right from the origin: a wall at
  // x = 50 stops it at 49, one at x = -20 is never met, and unknown identifiers leave the wall at
  // x = 30.
  for (const auto& e : etapes) {
    recevoir(e.message);
    EXPECT_TRUE(finitEn(*monde, 0, 0, 80, 0, e.finX, 0)) << e.nom;
  }
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(MondeCollisionTest, TheArenaKeepsThePlayerInsideAndItsRingFadesInNearTheEdge) {
  ajouter(test::mobile(5, 0, 0), true);
  // Centre (0, 0), radius 400: floats 0, 0, 400 = 0x43C80000.
  recevoir("80 76 00000000 00000000 43C80000");
  // With radius 400 a move from 395 to 405 would leave the circle and is refused, while a move
  // from 500 to 490, already outside, goes through.
  EXPECT_TRUE(finitEn(*monde, 395, 0, 10, 0, 395, 0)) << "one step out is refused";
  EXPECT_TRUE(finitEn(*monde, 0, 0, 10, 0, 10, 0)) << "inside";
  EXPECT_TRUE(finitEn(*monde, 500, 0, -10, 0, 490, 0)) << "entering";

  scene::Sprite3d* anneau = monde->anneauRencontre();
  ASSERT_NE(anneau, nullptr);
  EXPECT_EQ(anneau->parent(), &monde->coucheOmbre());
  EXPECT_EQ(anneau->tint, 0x22004Du);
  EXPECT_EQ(anneau->blendMode, scene::BlendMode::Add);
  EXPECT_FLOAT_EQ(anneau->scale3d.x, 2.0F) << "radius / 200";
  EXPECT_FLOAT_EQ(anneau->alpha, 0.0F);

  image(16);
  EXPECT_FALSE(anneau->visible) << "at the centre, 400 from the edge";
  // 250 from the centre: a = 1 - (400 - 250) / 300 = 0.5.
  monde->recupMobile(5)->teleporterVers(250, 0);
  image(16);
  EXPECT_TRUE(anneau->visible);
  EXPECT_NEAR(anneau->alpha, 0.5, 1e-6);
  // scale3d.x times 200 gives the ring's drawn radius, which must lie between 430 and 440, the
  // arena's radius plus 40 less at most 10.
  const double echelle = anneau->scale3d.x * 200;
  EXPECT_GE(echelle, 400 + 40 - 10 - 1e-3);
  EXPECT_LE(echelle, 400 + 40 + 1e-3);

  // A zero radius removes both the ring and the circle, so the move refused above now reaches 405,
  // and after a frame the shadow layer holds no sprite.
  recevoir("80 76 00000000 00000000 00000000");  // radius 0 clears it
  EXPECT_EQ(monde->anneauRencontre(), nullptr);
  EXPECT_FALSE(monde->cercleRencontre().has_value());
  EXPECT_TRUE(finitEn(*monde, 395, 0, 10, 0, 405, 0));
  image(16);
  EXPECT_EQ(monde->coucheOmbre().childCount(), 0u);
}

}  // namespace
}  // namespace lks::test
