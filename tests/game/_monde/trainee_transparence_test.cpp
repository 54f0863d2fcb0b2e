// A dash's trail and the local player's hole through large mobiles, fed as the server's bytes on the
// virtual clock.
#include <cmath>

#include "game/_monde/AplatMobileTRK.hpp"
#include "game/graphismes/ShaderTransparencePicto.hpp"
#include "platform/scene/pixmap.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/scene/texture.hpp"
#include "tests/game/_monde/monde_fixture.hpp"

namespace lks::test {
namespace {

constexpr double kImage = 1000.0 / 60;

using TraineeTest = MondeTest;

// (128, 26): i32 mobile, i16 from x, y, to x, y, u16 duration, apex, start and end heights, bool
// auto-orientation, bool trail, u8 easing (0: linear). A 100 ms dash from (0, 0) to (100, 0).
constexpr const char* kDash = "801A 00000001 0000 0000 0064 0000 0064 0000 0000 0000 00 01 00";

TEST_F(TraineeTest, ADashLeavesPiecesThatFadeByThreeHundredthsAFrame) {
  MobileTRK& m = ajouter(mobile(1, 0, 0));
  image(kImage);  // a dash starts at the world's frame time
  recevoir(kDash);
  ASSERT_EQ(m.listeAplatMobile().size(), 1u);
  const AplatMobileTRK& bout = *m.listeAplatMobile()[0];
  EXPECT_FLOAT_EQ(bout.alpha, 0.4F);
  EXPECT_FLOAT_EQ(bout.pivot.x, 90);
  EXPECT_FLOAT_EQ(bout.pivot.y, 16);
  image(50);  // half-way: (50, 0), the first point
  EXPECT_TRUE(monde->listeMorceauTrainee().empty());
  image(50);  // arrived: one piece from 50 to 100
  ASSERT_EQ(monde->listeMorceauTrainee().size(), 1u);
  const scene::Sprite3d& morceau = *monde->listeMorceauTrainee()[0];
  EXPECT_NEAR(morceau.position3d.x, 50 - 60, 1e-4) << "starts 60 units behind the motion";
  EXPECT_NEAR(morceau.position3d.z, 0, 1e-4);
  EXPECT_NEAR(morceau.scale3d.x, 50.0 / 32, 1e-5);
  EXPECT_FLOAT_EQ(morceau.alpha, 0.8F);
  EXPECT_EQ(morceau.parent(), &monde->coucheSol());
  // Standing still adds nothing; the piece loses 0.03 a frame: 0.8 - 26 x 0.03 = 0.02 is left.
  for (int n = 0; n < 26; ++n) image(kImage);
  ASSERT_EQ(monde->listeMorceauTrainee().size(), 1u);
  EXPECT_NEAR(monde->listeMorceauTrainee()[0]->alpha, 0.02, 1e-4);
  image(kImage);
  EXPECT_TRUE(monde->listeMorceauTrainee().empty());
  EXPECT_EQ(monde->coucheSol().childCount(), 1u) << "only the tip is left";
}

TEST_F(TraineeTest, TheTipTurnsAlongTheMotion) {
  MobileTRK& m = ajouter(mobile(1, 0, 0));
  image(kImage);
  // Towards (0, 100): a quarter turn on the ground.
  recevoir("801A 00000001 0000 0000 0000 0064 0064 0000 0000 0000 00 01 00");
  image(50);
  image(50);
  EXPECT_NEAR(m.listeAplatMobile()[0]->euler.y, -std::numbers::pi / 2, 1e-5);
  ASSERT_EQ(monde->listeMorceauTrainee().size(), 1u);
  EXPECT_NEAR(monde->listeMorceauTrainee()[0]->position3d.z, 50 - 60, 0.05) << "on the fast sine table";
}

TEST_F(TraineeTest, NoPiecesWhileHiddenAndNothingBreaksWhenTheMobileOrItsTipGoes) {
  MobileTRK& m = ajouter(mobile(1, 0, 0));
  image(kImage);
  recevoir(kDash);
  recevoir("800F 00000001 01");  // hidden
  image(50);
  image(50);
  EXPECT_TRUE(monde->listeMorceauTrainee().empty());
  recevoir("800F 00000001 00");
  // The server takes the client's tip away with its own ground sprite 0: the trail goes on.
  recevoir("8037 00000001 0000");
  EXPECT_TRUE(m.listeAplatMobile().empty());
  recevoir("801A 00000001 0064 0000 0000 0000 0064 0000 0000 0000 00 00 00");
  image(50);
  image(50);
  EXPECT_EQ(monde->listeMorceauTrainee().size(), 1u);
  // Removing the mobile leaves its pieces to fade.
  recevoir("8013 00000001");
  for (int n = 0; n < 30; ++n) image(kImage);
  EXPECT_TRUE(monde->listeMorceauTrainee().empty());
  EXPECT_EQ(monde->coucheSol().childCount(), 0u);
}

class TransparenceTest : public MondeTest {
 protected:
  // A 200 × 200 picture that the local player can walk behind, standing at (0, 0).
  MobileTRK& grand() {
    Mobile m = mobile(1, 0, 0);
    m.joueurVisibleDerriere = true;
    MobileTRK& g = ajouter(m);
    auto image = std::make_unique<scene::Sprite>(scene::Texture::fromPixmap(scene::Pixmap(200, 200)));
    image->anchor.set(0.5F, 1);
    g.addChild(std::move(image));
    return g;
  }
};

TEST_F(TransparenceTest, TheHoleOpensBehindFadesOutInFrontAndIsThenDropped) {
  MobileTRK& joueur = ajouter(mobile(100, 0, -30), true);
  MobileTRK& g = grand();
  image(kImage);
  ASSERT_NE(g.filtreTransparence, nullptr);
  ASSERT_EQ(g.filters.size(), 1u);
  EXPECT_EQ(g.filters[0], g.filtreTransparence);
  EXPECT_TRUE(g.filtreTransparence->fonduApparition);
  image(400);
  EXPECT_FLOAT_EQ(g.filtreTransparence->progression(), 1);
  // In front of it: the hole closes over 350 ms, then the filter is dropped at the next update.
  joueur.teleporterVers(0, 30);
  image(kImage);
  EXPECT_FALSE(g.filtreTransparence->fonduApparition);
  image(400);
  image(kImage);
  EXPECT_EQ(g.filtreTransparence, nullptr);
  EXPECT_TRUE(g.filters.empty());
  // Behind it again: a new hole.
  joueur.teleporterVers(0, -30);
  image(kImage);
  image(kImage);
  EXPECT_NE(g.filtreTransparence, nullptr);
}

TEST_F(TransparenceTest, NoHoleFarToTheSideOrWithoutTheFlag) {
  ajouter(mobile(100, 1200, -30), true);
  MobileTRK& g = grand();
  MobileTRK& ordinaire = ajouter(mobile(2, 1200, 0));
  ordinaire.addChild(std::make_unique<scene::Sprite>(scene::Texture::fromPixmap(scene::Pixmap(200, 200))));
  image(kImage);
  image(kImage);
  EXPECT_EQ(g.filtreTransparence, nullptr) << "beyond 178 pixels of its picture";
  EXPECT_EQ(ordinaire.filtreTransparence, nullptr);
  EXPECT_TRUE(ordinaire.filters.empty());
}

}  // namespace
}  // namespace lks::test
