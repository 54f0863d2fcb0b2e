/*
 * Runs AnimMath tweens against VirtualClock. A started tween steps once per 60 Hz frame, writes
 * each value through its setter or into the referenced number, and stops asking for frames once
 * finished. SetUp starts the clock at 10000, so recorded times are offsets from that start, and
 * TearDown resets the clock afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/affichage/animation/AnimMath.hpp"

namespace lks {
namespace {

using platform::VirtualClock;

// Frames fall at 0, 16.67, 33.33 and 50 ms, so the fourth frame lands exactly at 50 ms and the
// seventh at 100 ms.
constexpr double kImage = 1000.0 / 60;  // tweens step once per displayed frame, at 60 Hz here

class AnimMathTest : public ::testing::Test {
 protected:
  void SetUp() override { VirtualClock::reset(10000); }
  void TearDown() override { VirtualClock::reset(); }
};

// The tween is started by boucleAuto, and dropping the returned pointer does not stop it. Its
// first value is written at once. Every step matches 100 × (1 − 4^(−t/100)), and the end callback
// runs only once.
TEST_F(AnimMathTest, PropertyTweenFollowsItsCurveAndEndsExactlyOnce) {
  double valeur = -1;
  int fins = 0;
  std::vector<std::pair<double, double>> images;  // (time since start, value)
  auto anim = AnimMath::animObjet(
      this, [&](double v) { valeur = v; images.emplace_back(platform::nowMs() - 10000, v); }, 0, 100, 1000);
  anim->defMouvement(&Mouvement::easeOutExpo).defFonctionFin([&] { ++fins; }).boucleAuto();
  anim.reset();  // a started tween keeps itself running
  EXPECT_EQ(valeur, 0) << "first step at once";
  VirtualClock::advance(400);
  // The curve settles in base 4: 100 × (1 − 4^(−10 t / 1000)), so 75 at 100 ms.
  for (const auto& [t, v] : images) EXPECT_NEAR(v, 100 * (1 - std::pow(4.0, -t / 100)), 1e-6) << t;
  EXPECT_GT(images.size(), 20u);
  // The sixth frame after the start, 6 × 16.67 = 100 ms, gives 100 × (1 − 1/4) = 75.
  const auto a100ms = std::find_if(images.begin(), images.end(), [](const auto& i) { return std::abs(i.first - 100) < 1e-6; });
  ASSERT_NE(a100ms, images.end());
  EXPECT_NEAR(a100ms->second, 75, 1e-6);
  VirtualClock::advance(2000);
  EXPECT_EQ(valeur, 100);
  EXPECT_EQ(fins, 1);
  EXPECT_EQ(VirtualClock::pendingTimers(), 0u) << "a finished tween asks for no more frames";
}

// At 50 ms, three frames in, the linear value is 10 + 10 × 50 / 100 = 15.
TEST_F(AnimMathTest, LinearPropertyTweenOnAPlainNumber) {
  double valeur = 0;
  AnimMath::animObjet(valeur, 10, 20, 100)->boucleAuto();
  VirtualClock::advance(50);
  EXPECT_NEAR(valeur, 10 + 10 * (3 * kImage) / 100, 1e-9) << "the frame at 50 ms, half way";
}

// With a 500 ms delay the number keeps its 7 until then. By 519 ms it has started near 0.
TEST_F(AnimMathTest, DelayedTweenLeavesThePropertyAlone) {
  double valeur = 7;
  AnimMath::animObjet(valeur, 0, 1, 100, 500)->boucleAuto();
  VirtualClock::advance(499);
  EXPECT_EQ(valeur, 7);
  VirtualClock::advance(20);
  EXPECT_LT(valeur, 0.2);
}

// boucleAuto(true) on a second tween of the same number stops the first where it was. The first
// tween's end callback never runs and it does not count as finished, and the value left behind is
// above 0.
TEST_F(AnimMathTest, UniqueTweenStopsThePreviousOneWhereItWas) {
  double valeur = 0;
  int finsPremiere = 0;
  auto premiere = AnimMath::animObjet(valeur, 0, 100, 1000);
  premiere->defFonctionFin([&] { ++finsPremiere; }).boucleAuto(true);
  VirtualClock::advance(500);
  const double laissee = valeur;
  auto seconde = AnimMath::animObjet(valeur, 200, 300, 1000);
  seconde->boucleAuto(true);
  VirtualClock::advance(2000);
  EXPECT_EQ(valeur, 300);
  EXPECT_EQ(finsPremiere, 0);
  EXPECT_FALSE(premiere->estTerminee());
  EXPECT_GT(laissee, 0);
}

// Without a curve the callback receives the bare progress from 0 to 1. With a curve it receives 5
// + 4 × curve(p). Index 3 is the 50 ms frame: p = 0.5, easeInQuad gives 0.25, so the value is 6.
// The last call passes 1 either way.
TEST_F(AnimMathTest, FunctionTweenGetsProgressOrItsCurveAndOneAtTheEnd) {
  std::vector<double> sansCourbe, avecCourbe;
  AnimMath::animBoucle(100, [&](double p) { sansCourbe.push_back(p); }, 5, 9)->boucleAuto();
  AnimMath::animBoucle(100, [&](double v) { avecCourbe.push_back(v); }, 5, 9)
      ->defMouvement(&Mouvement::easeInQuad)
      .boucleAuto();
  VirtualClock::advance(200);
  EXPECT_EQ(sansCourbe.front(), 0) << "without a curve the start and final values are not applied";
  EXPECT_EQ(sansCourbe.back(), 1);
  EXPECT_EQ(avecCourbe.front(), 5);
  EXPECT_EQ(avecCourbe.back(), 1) << "finishing always calls with 1";
  EXPECT_NEAR(avecCourbe[3], 5 + 4 * 0.5 * 0.5, 1e-9) << "half way through, at 50 ms";
}

// supprimer stops a tween part-way with no end callback. terminer jumps to the end value and calls
// the end callback once, even when called twice. Afterwards no frames stay requested.
TEST_F(AnimMathTest, SupprimerStopsWithoutEndAndTerminerFinishesAtOnce) {
  double a = 0, b = 0;
  int fins = 0;
  auto supprimee = AnimMath::animObjet(a, 0, 10, 1000);
  supprimee->defFonctionFin([&] { ++fins; }).boucleAuto();
  auto terminee = AnimMath::animObjet(b, 0, 10, 1000);
  terminee->defFonctionFin([&] { ++fins; }).boucleAuto();
  VirtualClock::advance(100);
  supprimee->supprimer();
  terminee->terminer();
  terminee->terminer();
  EXPECT_LT(a, 10);
  EXPECT_EQ(b, 10);
  EXPECT_EQ(fins, 1);
  EXPECT_EQ(VirtualClock::pendingTimers(), 0u);
}

}  // namespace
}  // namespace lks
