// The emote wheel on the virtual clock: the emotes fly out from the pointer one after the other, a
// click sends its emote and closes the wheel, and a second opening starts again from the centre.
#include "game/interfaces/panneaux/InterfaceEmoteTRK.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "game/_monde/MondeTRK.hpp"
#include "platform/scene/texture_cache.hpp"
#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

using platform::VirtualClock;

class RoueEmotesTest : public test::FenetreJeuTest {
 protected:
  void SetUp() override {
    FenetreJeuTest::SetUp();
    LKSTrek::SOURIS_X = 8;  // near the top-left corner
    LKSTrek::SOURIS_Y = 12;
    monde_ = std::make_unique<MondeTRK>(640, 480);
  }
  void TearDown() override {
    monde_.reset();
    FenetreJeuTest::TearDown();
  }
  static InterfaceEmoteTRK& roue() { return *InterfaceEmoteTRK::instance(); }
  // One frame of the world, whose hooks step the wheel.
  void image() { monde_->boucleMonde(platform::nowMs(), 16, 1); }

  std::unique_ptr<MondeTRK> monde_;
};

TEST_F(RoueEmotesTest, TheEmotesFlyOutFromThePointerTenMillisecondsApartToACircleFromTheTopClockwise) {
  InterfaceEmoteTRK::afficher();
  EXPECT_FLOAT_EQ(roue().roue().position.x, 8);
  EXPECT_FLOAT_EQ(roue().roue().position.y, 12);
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(roue().emote(n).texture(),
              scene::TextureCache::shared().fromUrl(adresse("interface/emote/T" + std::to_string(n) + ".png")));
    EXPECT_FLOAT_EQ(roue().emote(n).anchor.x, 0.5f);
    EXPECT_FLOAT_EQ(roue().emote(n).alpha, 0);
  }
  image();
  // The first emote has started: a fifth of the way to the top of the circle (radius 50).
  EXPECT_NEAR(roue().emote(1).position.x, 0, 1e-4);
  EXPECT_NEAR(roue().emote(1).position.y, -10, 1e-4);
  EXPECT_FLOAT_EQ(roue().emote(1).alpha, 0.2f);
  EXPECT_FLOAT_EQ(roue().emote(2).alpha, 0) << "starts 10 ms after the first";

  VirtualClock::advance(10);
  image();
  EXPECT_NEAR(roue().emote(1).position.y, -18, 1e-4);  // -10 + 0.2 × (-50 + 10)
  EXPECT_FLOAT_EQ(roue().emote(1).alpha, 0.36f);
  // The second sits a tenth of a turn clockwise from the top.
  const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi / 10;
  EXPECT_NEAR(roue().emote(2).position.x, 0.2 * 50 * std::cos(angle), 1e-4);
  EXPECT_NEAR(roue().emote(2).position.y, 0.2 * 50 * std::sin(angle), 1e-4);
  EXPECT_FLOAT_EQ(roue().emote(3).alpha, 0);

  for (int n = 0; n < 200; ++n) {
    VirtualClock::advance(16);
    image();
  }
  EXPECT_NEAR(roue().emote(6).position.x, 0, 1e-3) << "the sixth is at the bottom";
  EXPECT_NEAR(roue().emote(6).position.y, 50, 1e-3);
  EXPECT_NEAR(roue().emote(4).position.x, 50 * std::cos(-std::numbers::pi / 2 + 3 * 2 * std::numbers::pi / 10), 1e-3);
  EXPECT_NEAR(roue().emote(10).alpha, 1, 1e-3);

  // Opening again starts from the centre.
  InterfaceEmoteTRK::afficher();
  EXPECT_FLOAT_EQ(roue().emote(6).position.y, 0);
  EXPECT_FLOAT_EQ(roue().emote(6).alpha, 0);
}

TEST_F(RoueEmotesTest, ClickingAnEmoteSendsItsNumberAndClosesTheWheel) {
  InterfaceEmoteTRK::afficher();
  roue().emote(4).click.emit(scene::PointerEvent{});
  EXPECT_EQ(envois(), std::vector<std::string>{"900D04"});  // (144, 13), u8 emote 4
  const float avant = roue().emote(1).alpha;
  VirtualClock::advance(16);
  image();
  EXPECT_FLOAT_EQ(roue().emote(1).alpha, avant) << "a closed wheel no longer moves";
}

}  // namespace
}  // namespace lks
