// The on-screen pad: which touches it follows, the force of the dead zones, the angle it reports and
// the stick easing towards the finger.
#include "shared/outils/controles/ManetteVirtuelle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/native/native_state.hpp"
#include "platform/scene/sprite.hpp"

namespace lks {
namespace {

class ManetteVirtuelleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::resetNativeState();
    manette = std::make_unique<ManetteVirtuelle>(100, nullptr, nullptr, [this](double angle, double force) {
      rapports.emplace_back(angle, force);
    });
    manette->position.set(140, 500);
  }

  std::unique_ptr<ManetteVirtuelle> manette;
  std::vector<std::pair<double, double>> rapports;
};

TEST_F(ManetteVirtuelleTest, TheForceHasDeadZonesNearTheCentreAndTheRim) {
  struct Cas {
    double dx, dy;
    double force;
  };
  const Cas cas[] = {
      {10, 0, 0},    // within a fifth of the radius
      {19.9, 0, 0},
      {20, 0, 0.2},  // from there on, the distance itself
      {0, 50, 0.5},
      {-30, 40, 0.5},
      {80, 0, 0.8},
      {90, 0, 1},    // beyond four fifths, full
      {0, -300, 1},  // and beyond the rim
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    rapports.clear();
    ASSERT_TRUE(manette->debutToucher(140 + 1, 500));
    manette->deplacerToucher(140 + c.dx, 500 + c.dy);
    manette->boucle();
    ASSERT_EQ(rapports.size(), 1u);
    EXPECT_NEAR(rapports[0].first, std::atan2(c.dy, c.dx), 1e-9);
    EXPECT_NEAR(rapports[0].second, c.force, 1e-9);
    manette->finToucher();
  }
}

TEST_F(ManetteVirtuelleTest, OnlyATouchStartingOnThePadIsFollowedUntilItEnds) {
  EXPECT_FALSE(manette->debutToucher(140 + 200, 500)) << "beyond the pad";
  EXPECT_TRUE(manette->debutToucher(140, 500 + 60));
  EXPECT_FALSE(manette->debutToucher(140 + 10, 500)) << "a second finger while one is followed";
  manette->boucle();
  manette->finToucher();
  manette->boucle();
  manette->deplacerToucher(140 + 90, 500);  // a move with no finger on the pad
  manette->boucle();
  ASSERT_EQ(rapports.size(), 3u);
  EXPECT_NEAR(rapports[0].first, std::numbers::pi / 2, 1e-9);
  EXPECT_NEAR(rapports[0].second, 0.6, 1e-9);
  EXPECT_EQ(rapports[1], std::make_pair(0.0, 0.0)) << "released: nothing";
  EXPECT_EQ(rapports[2], std::make_pair(0.0, 0.0));

  manette->activer(false);
  EXPECT_FALSE(manette->debutToucher(140, 500));
  manette->boucle();
  EXPECT_EQ(rapports.size(), 3u) << "an inactive pad reports nothing";
}

TEST_F(ManetteVirtuelleTest, TheStickEasesTowardsTheFingerAndBackToTheCentre) {
  manette->debutToucher(140, 500);
  manette->deplacerToucher(140 + 100, 500);
  manette->boucle();
  EXPECT_NEAR(manette->clipStick->position.x, 30, 1e-4);  // 0.3 of the way to 100
  manette->boucle();
  EXPECT_NEAR(manette->clipStick->position.x, 30 + 0.3 * 70, 1e-4);
  manette->finToucher();
  manette->boucle();
  EXPECT_NEAR(manette->clipStick->position.x, 51 * 0.9, 1e-4);  // 0.1 of the way back to 0
  EXPECT_FLOAT_EQ(manette->clipStick->position.y, 0);
}

}  // namespace
}  // namespace lks
