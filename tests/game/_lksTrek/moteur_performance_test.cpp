// The frame-rate monitor against a world whose light, shadow and water switches are observed: steady
// and falling rates, the hysteresis of the light filters, the options and a world without water.
#include "game/_lksTrek/MoteurPerformance.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "game/_monde/MondeTRK.hpp"

namespace lks {
namespace {

class MoteurPerformanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MoteurPerformance::sous30IPS = false;
    monde_.shaderLumiere1 = std::make_shared<scene::Filter>("lumiere.frag", "");
    monde_.shaderLumiere2 = std::make_shared<scene::Filter>("lumiere.frag", "");
    monde_.shaderEau = std::make_shared<scene::Filter>("eau.frag", "");
    monde_.coucheEau().addChild(std::make_unique<scene::Container>());
    performance_.defOptimisationAuto(true);
  }

  // Frames at `ips` per second for `secondes`, continuing from the last frame.
  void jouer(double ips, double secondes) {
    const int images = static_cast<int>(ips * secondes);
    for (int i = 1; i <= images; ++i) performance_.boucle(temps_ + i * 1000.0 / ips);
    temps_ += secondes * 1000;
  }
  bool lumiere() const { return monde_.shaderLumiere1->enabled; }
  bool eau() const { return monde_.shaderEau->enabled; }

  MondeTRK monde_{1280, 720};
  MoteurPerformance performance_;
  double temps_ = 5000;
};

TEST_F(MoteurPerformanceTest, ASteadySixtyFramesASecondSwitchesNothingOff) {
  performance_.boucle(temps_);
  jouer(60, 31);
  EXPECT_NEAR(performance_.ips1s(), 60, 1);
  EXPECT_NEAR(performance_.ips10s(), 60, 0.2);
  EXPECT_NEAR(performance_.ips30s(), 60, 0.1);
  EXPECT_TRUE(lumiere());
  EXPECT_TRUE(eau());
  EXPECT_TRUE(monde_.coucheOmbre().visible);
}

TEST_F(MoteurPerformanceTest, WaterFollowsThirtyFiveLightGoesBelowThirtyAndReturnsOnlyAtForty) {
  struct Etape {
    double ips;
    bool eau, lumiere;
  };
  const Etape etapes[] = {
      {60, true, true},   // the first measurements
      {32, false, true},  // the 10 s average under 35: water off, light kept
      {28, false, false}, // under 30: light and shadows off
      {35, false, false}, // 35: not enough for the light; water waits for the next second's check
      {40, true, true},   // water back since that check; 40 brings the light back
  };
  performance_.boucle(temps_);
  for (const auto& etape : etapes) {
    SCOPED_TRACE(etape.ips);
    jouer(etape.ips, 10);
    EXPECT_EQ(eau(), etape.eau);
    EXPECT_EQ(lumiere(), etape.lumiere);
    EXPECT_EQ(monde_.shaderLumiere2->enabled, etape.lumiere);
    EXPECT_EQ(monde_.coucheOmbre().visible, etape.lumiere);
  }
}

TEST_F(MoteurPerformanceTest, WithoutAutomaticOptimisationOnlyTheOptionsSwitchTheFilters) {
  performance_.defOptimisationAuto(false);
  performance_.boucle(temps_);
  jouer(20, 30);
  EXPECT_TRUE(lumiere());
  EXPECT_TRUE(eau());

  performance_.changerOptionShaderLumiere(false);
  EXPECT_FALSE(lumiere());
  EXPECT_FALSE(monde_.coucheOmbre().visible);
  EXPECT_TRUE(eau());
  performance_.changerOptionShaderEau(false);
  EXPECT_FALSE(eau());
  performance_.changerOptionShaderLumiere(true);
  performance_.changerOptionShaderEau(true);
  EXPECT_TRUE(lumiere());
  EXPECT_TRUE(eau());
}

TEST_F(MoteurPerformanceTest, AWorldWithoutWaterKeepsTheWaterFilterOff) {
  monde_.coucheEau().removeChildren();
  performance_.changerOptionShaderEau(true);
  EXPECT_FALSE(eau());
  performance_.boucle(temps_);
  jouer(60, 2);
  EXPECT_FALSE(eau());
}

TEST_F(MoteurPerformanceTest, WithoutAWorldNothingIsTouched) {
  MondeTRK::instance = nullptr;
  performance_.changerOptionShaderLumiere(false);
  EXPECT_TRUE(lumiere());
  EXPECT_FALSE(performance_.recupActivationOptionShaderLumiere());
}

}  // namespace
}  // namespace lks
