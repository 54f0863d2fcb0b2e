/*
 * Checks Mathematiques's angle helpers, fast cosine and sine tables and distances against std
 * math. The table tests call initialisationTableCosSin first, since cosRapide and sinRapide read
 * tables that it fills.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "shared/outils/Mathematiques.hpp"

namespace lks {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double degre = pi / 180;

TEST(Mathematiques, AnglesAreBroughtIntoMinusPiToPi) {
  struct Cas {
    double angle, attendu;
  };
  // The range is half-open: both pi and -pi map to -pi, and 3pi lands there too.
  for (const Cas& c : {Cas{3 * pi, -pi}, Cas{-pi, -pi}, Cas{pi, -pi}, Cas{2 * pi, 0}, Cas{-7 * pi / 2, pi / 2},
                       Cas{0.5, 0.5}, Cas{-0.5, -0.5}}) {
    EXPECT_NEAR(Mathematiques::simplifierAngle(c.angle), c.attendu, 1e-12) << c.angle;
  }
}

TEST(Mathematiques, ShortestTurnCrossesTheHalfTurn) {
  // From -170° to 170° the shortest turn is 20°, crossing the half turn, rather than 340° the
  // other way. Swapping the angles flips its sign.
  EXPECT_NEAR(Mathematiques::angleMinEntre2Angles(-170 * degre, 170 * degre), 20 * degre, 1e-12);
  EXPECT_NEAR(Mathematiques::angleMinEntre2Angles(170 * degre, -170 * degre), -20 * degre, 1e-12);
}

TEST(Mathematiques, FastTablesTruncateAndWrapWithTheirOwnPeriod) {
  Mathematiques::initialisationTableCosSin();
  EXPECT_EQ(Mathematiques::cosRapide(0), 1);
  EXPECT_NEAR(Mathematiques::cosRapide(-1), std::cos(-1.0), 1e-6);
  EXPECT_NEAR(Mathematiques::sinRapide(-1), std::sin(-1.0), 1e-6);
  EXPECT_EQ(Mathematiques::cosRapide(6.2825), 1) << "index 6282 wraps to 0";
  EXPECT_DOUBLE_EQ(Mathematiques::sinRapide(0.0019), std::sin(0.001)) << "truncated toward zero";
  // The fast tables step by 0.001 over 6282 entries. So -20 gives index 20000 % 6282 = 1154 with
  // the sign kept, which is sin(-1.154).
  EXPECT_DOUBLE_EQ(Mathematiques::sinRapide(-20.0), std::sin(-(20000 % 6282) / 1000.0));
  Mathematiques::initialisationTableCosSin();
  EXPECT_NEAR(Mathematiques::cosRapide(-1), std::cos(-1.0), 1e-6) << "filling again gives the same values";
}

TEST(Mathematiques, NonFiniteAnglesDoNotReadOutsideTheTables) {
  Mathematiques::initialisationTableCosSin();
  EXPECT_TRUE(std::isnan(Mathematiques::cosRapide(NAN)));
  EXPECT_TRUE(std::isnan(Mathematiques::sinRapide(INFINITY)));
}

TEST(Mathematiques, Distances) {
  EXPECT_DOUBLE_EQ(Mathematiques::distance2Points(1, 2, 4, 6), 5);
  EXPECT_DOUBLE_EQ(Mathematiques::distanceCarre(1, 2, 4, 6), 25);
}

}  // namespace
}  // namespace lks
