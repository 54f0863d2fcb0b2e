/*
 * Checks the easing curves in Mouvement, each called as (time, start, change, duration). The
 * `courbes` table pairs each curve with its name, so one loop checks that all 30 listed curves
 * start at `start` and end at start + change. ValuesInsideTheCurves then pins interior points of
 * the curves against expected values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shared/outils/affichage/animation/Mouvement.hpp"

namespace lks {
namespace {

// Name and function pointer together, so a failing curve is named in the message.
struct Courbe {
  const char* nom;
  Mouvement::Fonction fonction;
};

const Courbe courbes[] = {
    {"easeInSine", &Mouvement::easeInSine},         {"easeOutSine", &Mouvement::easeOutSine},
    {"easeInOutSine", &Mouvement::easeInOutSine},   {"easeInQuad", &Mouvement::easeInQuad},
    {"easeOutQuad", &Mouvement::easeOutQuad},       {"easeInOutQuad", &Mouvement::easeInOutQuad},
    {"easeInCubic", &Mouvement::easeInCubic},       {"easeOutCubic", &Mouvement::easeOutCubic},
    {"easeInOutCubic", &Mouvement::easeInOutCubic}, {"easeInQuart", &Mouvement::easeInQuart},
    {"easeOutQuart", &Mouvement::easeOutQuart},     {"easeInOutQuart", &Mouvement::easeInOutQuart},
    {"easeInQuint", &Mouvement::easeInQuint},       {"easeOutQuint", &Mouvement::easeOutQuint},
    {"easeInOutQuint", &Mouvement::easeInOutQuint}, {"easeInExpo", &Mouvement::easeInExpo},
    {"easeInOutExpo", &Mouvement::easeInOutExpo},   {"easeInCircular", &Mouvement::easeInCircular},
    {"easeOutCircular", &Mouvement::easeOutCircular}, {"easeInOutCircular", &Mouvement::easeInOutCircular},
    {"easeInElastic", &Mouvement::easeInElastic},   {"easeOutElastic", &Mouvement::easeOutElastic},
    {"easeInOutElastic", &Mouvement::easeInOutElastic}, {"easeInBack", &Mouvement::easeInBack},
    {"easeOutBack", &Mouvement::easeOutBack},       {"easeInOutBack", &Mouvement::easeInOutBack},
    {"easeInBounce", &Mouvement::easeInBounce},     {"easeOutBounce", &Mouvement::easeOutBounce},
    {"easeInOutBounce", &Mouvement::easeInOutBounce}, {"easeOutExpo", &Mouvement::easeOutExpo},
};

TEST(Mouvement, EveryCurveRunsFromStartToEnd) {
  for (const Courbe& c : courbes) {
    // With start 10 and change 90, time 0 must give 10 and time = duration must give 100. The
    // third call checks that time is divided by a duration of 500.
    EXPECT_NEAR(c.fonction(0, 10, 90, 1), 10, 1e-9) << c.nom;
    EXPECT_NEAR(c.fonction(1, 10, 90, 1), 100, 1e-9) << c.nom;
    EXPECT_NEAR(c.fonction(500, 10, 90, 500), 100, 1e-9) << c.nom << " with a duration";
  }
}

TEST(Mouvement, ValuesInsideTheCurves) {
  struct Cas {
    const char* nom;
    double obtenu, attendu;
  };
  const Cas cas[] = {
      {"easeOutExpo settles in base 4", Mouvement::easeOutExpo(0.1, 0, 100, 1), 75},
      {"easeOutExpo at a quarter", Mouvement::easeOutExpo(0.25, 0, 100, 1), 100 * (1 - 1.0 / 32)},
      {"easeOutExpo with a start and a duration", Mouvement::easeOutExpo(50, 20, -10, 500), 20 - 10 * 0.75},
      {"easeInOutExpo first half", Mouvement::easeInOutExpo(0.25, 0, 1, 1), 0.5 / 32},
      {"easeInOutExpo second half", Mouvement::easeInOutExpo(0.75, 0, 1, 1), 0.5 * (2 - 1.0 / 32)},
      {"easeInQuad", Mouvement::easeInQuad(0.3, 0, 1, 1), 0.09},
      {"easeOutQuad", Mouvement::easeOutQuad(0.5, 0, 1, 1), 0.75},
      {"easeInOutCubic", Mouvement::easeInOutCubic(0.25, 0, 1, 1), 0.0625},
      {"easeOutSine", Mouvement::easeOutSine(0.5, 0, 1, 1), std::sqrt(0.5)},
      {"easeOutCircular", Mouvement::easeOutCircular(0.6, 0, 1, 1), std::sqrt(0.84)},
      {"easeOutBack overshoots", Mouvement::easeOutBack(0.5, 0, 1, 1), 1 + 0.25 * (1.70158 - 2.70158 * 0.5)},
      // Default period 0.3 and amplitude 1: s = 0.075, and (0.25 − s) × 2π / 0.3 is 210 degrees.
      {"easeOutElastic by default", Mouvement::easeOutElastic(0.25, 0, 1, 1), 1 - 0.5 * std::pow(2, -2.5)},
      {"easeInExpo", Mouvement::easeInExpo(0.5, 0, 1, 1), std::pow(2, -5)},
      {"easeInOutQuad half", Mouvement::easeInOutQuad(0.25, 0, 1, 1), 0.125},
      {"easeOutBounce first arc", Mouvement::easeOutBounce(0.2, 0, 1, 1), 7.5625 * 0.04},
      {"easeOutBounce second step", Mouvement::easeOutBounce(1.5 / 2.75, 0, 1, 1), 0.75},
      {"easeOutBounce third step", Mouvement::easeOutBounce(2.25 / 2.75, 0, 1, 1), 0.9375},
      {"easeOutBounce last step", Mouvement::easeOutBounce(2.625 / 2.75, 0, 1, 1), 0.984375},
      {"easeInBack dips below", Mouvement::easeInBack(0.5, 0, 1, 1), 0.25 * (2.70158 * 0.5 - 1.70158)},
      {"easeOutElastic with amplitude", Mouvement::easeOutElastic(0.25, 0, 1, 1, 2, 0.3),
       2 * std::pow(2, -2.5) * std::sin((0.25 - 0.3 / (2 * M_PI) * std::asin(0.5)) * 2 * M_PI / 0.3) + 1},
      {"shake in-out comes back", Mouvement::easeInOutElastiqueAutourDArrivee(1, 5, 3, 1), 5},
      {"shake in-out at a quarter", Mouvement::easeInOutElastiqueAutourDArrivee(0.0625, 0, 1, 1),
       (1 - std::sin(M_PI * 0.0625)) * 1},
      {"shake out", Mouvement::easeOutElastiqueAutourDArrivee(0.0625, 0, 1, 1),
       (1 - std::sin(0.5 * 0.0625 * (M_PI - 1))) * 1},
  };
  // Every case must match to within 1e-9.
  for (const Cas& c : cas) EXPECT_NEAR(c.obtenu, c.attendu, 1e-9) << c.nom;
}

}  // namespace
}  // namespace lks
