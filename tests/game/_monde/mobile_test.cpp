// How mobiles move: walks at a speed, walks to a point, the drawn position gliding to the server's,
// jumps and knock-backs with their height curve, walls and the arena that stop them, death and revival.
#include <cmath>
#include <numbers>

#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "tests/game/_monde/monde_fixture.hpp"

namespace lks {
namespace {

using test::MondeTest;

constexpr double kPi = std::numbers::pi;

class MobileTest : public MondeTest {
 protected:
  MobileTRK& marcheur(float x = 0, float y = 0) {
    MobileTRK& mobile = ajouter(test::mobile(7, x, y));
    mobile.derniereBoucle = temps;
    return mobile;
  }
  // One update of the mobile alone, `ms` after the previous one.
  void pas(MobileTRK& mobile, double ms, double delta = 1) {
    attendre(ms);
    mobile.boucle(temps, delta, false);
  }
  // Time passing between two updates.
  void attendre(double ms) {
    temps += ms;
    platform::VirtualClock::advance(ms);
  }
};

TEST_F(MobileTest, WalksCoverSpeedTimesFactorsTimesTime) {
  struct Cas {
    const char* nom;
    double angle, base, modificateur, ms;
    double dx, dy;
  };
  const Cas cas[] = {
      {"speed 100 at byte 60 for half a second: 50 down", 60 * kPi / 120, 1, 1, 500, 0, 50},
      {"to the left at half speed", kPi, 1, 0.5, 1000, -50, 0},
      {"a base factor of 0 keeps it still", 0, 0, 1, 1000, 0, 0},
      {"a gap of 8 s moves 5 s worth", 0, 1, 1, 8000, 500, 0},
      {"no time, no move", 0, 1, 1, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    MobileTRK& mobile = marcheur();
    mobile.modificateurVitesseBase = c.base;
    mobile.modificateurVitesse = c.modificateur;
    mobile.deplacementVers(c.angle);
    pas(mobile, c.ms);
    EXPECT_NEAR(mobile.positionServeur.x, c.dx, 1e-3);
    EXPECT_NEAR(mobile.positionServeur.y, c.dy, 1e-3);
  }
}

// A key pressed between two frames starts the walk then, not at the previous frame: at 3 frames a
// second, counting from the frame would walk up to 60 units that the server never walks.
TEST_F(MobileTest, AHeadingTakenBetweenTwoUpdatesIsWalkedFromThatMoment) {
  struct Cas {
    const char* nom;
    double avantMs, apresMs;  // from the last update to the key, from the key to the next update
    double dx;
  };
  const Cas cas[] = {
      {"pressed 200 ms after an update, updated 100 ms later: 10 units at 100 a second", 200, 100, 10},
      {"pressed just after the update: the whole frame", 0, 300, 30},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    MobileTRK& mobile = marcheur();
    attendre(c.avantMs);
    mobile.deplacementVers(0);
    pas(mobile, c.apresMs);
    EXPECT_NEAR(mobile.positionServeur.x, c.dx, 1e-3);
    pas(mobile, 100);
    EXPECT_NEAR(mobile.positionServeur.x, c.dx + 10, 1e-3) << "then every frame in full";
  }
  // Turning between two updates: the new heading counts from the turn; what the old one would have
  // walked in between is not walked, as the position reported with the turn says.
  nouveauMonde();
  MobileTRK& mobile = marcheur();
  mobile.deplacementVers(0);
  pas(mobile, 100);
  attendre(50);
  mobile.deplacementVers(kPi / 2);
  pas(mobile, 100);
  EXPECT_NEAR(mobile.positionServeur.x, 10, 1e-3);
  EXPECT_NEAR(mobile.positionServeur.y, 10, 1e-3);
}

TEST_F(MobileTest, AWalkToAPointStopsExactlyOnIt) {
  MobileTRK& mobile = marcheur(0, 0);
  mobile.deplacementVersPosition(6, 8);
  ASSERT_TRUE(mobile.enCoursDeDeplacement);
  pas(mobile, 60);  // 6 units of 10
  EXPECT_TRUE(mobile.enCoursDeDeplacement);
  pas(mobile, 60);
  EXPECT_FALSE(mobile.enCoursDeDeplacement);
  EXPECT_NEAR(mobile.positionServeur.x, 6, 1e-4);
  EXPECT_NEAR(mobile.positionServeur.y, 8, 1e-4);
  mobile.deplacementVersPosition(6.03, 8.04);  // 0.05 away
  EXPECT_FALSE(mobile.enCoursDeDeplacement);
}

TEST_F(MobileTest, TheDrawnPositionClosesAFifthOfTheGapPerFrame) {
  MobileTRK& mobile = marcheur(0, 0);
  recevoir("80 06 00000007 42C80000 00000000 00");  // to (100, 0), not at once
  EXPECT_FLOAT_EQ(mobile.positionVirtuelle.x, 0);
  pas(mobile, 1000.0 / 60, 1);
  EXPECT_NEAR(mobile.positionVirtuelle.x, 20, 1e-4);
  pas(mobile, 1000.0 / 60, 1);
  EXPECT_NEAR(mobile.positionVirtuelle.x, 36, 1e-4);
  pas(mobile, 5000.0 / 60, 5);  // the factor never passes 1
  EXPECT_NEAR(mobile.positionVirtuelle.x, 100, 1e-4);
}

TEST_F(MobileTest, FacingTurnsOnlyOutsideTheDeadZone) {
  struct Cas {
    double angle;
    bool droite;
  };
  for (const Cas& c : {Cas{kPi / 2, true}, Cas{std::acos(-0.09), true}, Cas{std::acos(-0.11), false}, Cas{kPi, false}}) {
    nouveauMonde();
    MobileTRK& mobile = marcheur();
    mobile.deplacementVers(c.angle);
    pas(mobile, 100);
    EXPECT_EQ(mobile.estVersLaDroite, c.droite) << c.angle;
  }
}

TEST_F(MobileTest, ProjectionHeightsFollowTheirParabolaAndPeakAtTheApex) {
  struct Cas {
    double depart, apex, fin;
    double p, hauteur;
  };
  const auto parabole = [](double h0, double h, double h1, double p) {
    // Independent form: the parabola through (0, h0), (1, h1) whose maximum is h.
    // With vertex at t: h0 = h - a t², h1 = h - a (1 - t)², so sqrt(h - h0) / t = sqrt(h - h1) / (1 - t).
    const double r0 = std::sqrt(h - h0), r1 = std::sqrt(h - h1);
    const double t = r0 / (r0 + r1);
    const double a = t > 0 ? (h - h0) / (t * t) : (h - h1);
    return h - a * (p - t) * (p - t);
  };
  for (const Cas& c : {Cas{0, 100, 0, 0.5, 100}, Cas{0, 100, 0, 0, 0}, Cas{0, 100, 0, 1, 0},
                       Cas{20, 100, 60, 0.3, parabole(20, 100, 60, 0.3)}, Cas{50, 80, 0, 0.9, parabole(50, 80, 0, 0.9)},
                       // An apex below an end: a straight line between the two ends.
                       Cas{0, 10, 40, 0.5, 20}}) {
    MobileTRK mobile;
    mobile.projection(0, 0, 100, 0, 1000, c.apex, c.depart, c.fin, false, false, 0);
    EXPECT_NEAR(mobile.hauteurProjectionA(c.p), c.hauteur, 1e-6) << c.depart << " " << c.apex << " " << c.fin;
  }
}

TEST_F(MobileTest, AKnockBackFollowsItsEasingAndEnds) {
  struct Cas {
    std::uint8_t type;
    double x;  // at 250 ms of 1000 over 100 units; the game's easeOutExpo has base 4
  };
  for (const Cas& c : {Cas{0, 25}, Cas{6, 100 * (1 - 0.75 * 0.75)}, Cas{7, 100 * 0.25 * 0.25},
                       Cas{1, 100 * (1 - std::pow(4, -10 * 0.25))}}) {
    nouveauMonde();
    MobileTRK& mobile = marcheur();
    monde->tempsEnCours = temps;
    mobile.projection(0, 0, 100, 0, 1000, 0, 0, 0, false, false, c.type);
    pas(mobile, 250);
    EXPECT_NEAR(mobile.positionServeur.x, c.x, 0.01) << int(c.type);
    EXPECT_FLOAT_EQ(mobile.positionVirtuelle.x, mobile.positionServeur.x);
    pas(mobile, 800);
    EXPECT_FALSE(mobile.projectionEnCours);
    EXPECT_NEAR(mobile.positionServeur.x, 100, 1e-4);
  }
}

TEST_F(MobileTest, AProjectionOfNoDurationLandsAtOnce) {
  MobileTRK& mobile = marcheur();
  monde->tempsEnCours = temps;
  mobile.projection(0, 0, 30, 40, 0, 100, 0, 0, false, false, 0);
  pas(mobile, 16);
  EXPECT_FALSE(mobile.projectionEnCours);
  EXPECT_FLOAT_EQ(mobile.positionServeur.x, 30);
  EXPECT_FLOAT_EQ(mobile.positionServeur.y, 40);
}

// A wall at x = 60 from y = -100 to 100: (128, 56) identifier 1, then i16 60, -100, 60, 100.
constexpr const char* kMurX60 = "80 38 00000001 003C FF9C 003C 0064";

TEST_F(MobileTest, WallsAndTheArenaStopOnlyTheMobilesThatCollide) {
  struct Cas {
    const char* nom;
    bool collisions;
    const char* message;
    double x;  // after a second's walk east at 100 units a second, in steps of 100 ms
  };
  const Cas cas[] = {
      {"kept one unit short of the wall", true, kMurX60, 59},
      {"a mobile that does not collide walks through", false, kMurX60, 100},
      // Centre (0, 0), radius 80 = 0x42A00000: the step from 80 to 90 would leave it.
      {"held on the arena's rim", true, "80 76 00000000 00000000 42A00000", 80},
      {"the arena does not hold a mobile that does not collide", false, "80 76 00000000 00000000 42A00000", 100},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    test::Mobile enregistrement = test::mobile(7, 0, 0);
    enregistrement.collisions = c.collisions;
    MobileTRK& mobile = ajouter(enregistrement);
    mobile.derniereBoucle = temps;
    recevoir(c.message);
    mobile.deplacementVers(0);
    for (int n = 0; n < 10; ++n) pas(mobile, 100);
    EXPECT_NEAR(mobile.positionServeur.x, c.x, 1e-4);
    EXPECT_FLOAT_EQ(mobile.positionServeur.y, 0);
    EXPECT_TRUE(mobile.enCoursDeDeplacement) << "a wall stops the steps, not the walk";
  }
}

TEST_F(MobileTest, AKnockBackOfHeight100IsThatHighHalfWayAndLandsBeforeAWall) {
  test::Mobile enregistrement = test::mobile(7, 0, 0);
  enregistrement.collisions = true;
  MobileTRK& mobile = ajouter(enregistrement);
  mobile.derniereBoucle = temps;
  mobile.defCreature(std::make_unique<ClipAnim>(std::string_view("I#herbe.png")));
  recevoir(kMurX60);
  monde->tempsEnCours = temps;
  // (128, 26): from (0, 0) to (100, 0) in 1000 ms, apex 100 from the ground back to the ground, no
  // orientation, no trail, linear.
  recevoir("80 1A 00000007 0000 0000 0064 0000 03E8 0064 0000 0000 00 00 00");
  ASSERT_TRUE(mobile.projectionEnCours);
  pas(mobile, 500);
  EXPECT_NEAR(mobile.positionServeur.x, 50, 1e-4);
  EXPECT_NEAR(mobile.creature()->position.y, -100, 1e-4) << "100 high half way";
  pas(mobile, 250);
  EXPECT_NEAR(mobile.positionServeur.x, 59, 1e-4) << "three quarters of the way is past the wall";
  pas(mobile, 250);
  EXPECT_FALSE(mobile.projectionEnCours);
  EXPECT_NEAR(mobile.positionServeur.x, 59, 1e-4);
  EXPECT_FLOAT_EQ(mobile.positionServeur.y, 0);
  EXPECT_FLOAT_EQ(mobile.positionVirtuelle.x, mobile.positionServeur.x) << "it lands where it was stopped";
  EXPECT_FLOAT_EQ(mobile.creature()->position.y, 0);
}

TEST_F(MobileTest, ADeadMobileStaysAndWalksNoMoreUntilRevived) {
  MobileTRK& mobile = marcheur();
  mobile.deplacementVers(0);
  recevoir("80 09 00000007 01");
  EXPECT_TRUE(mobile.estMort);
  EXPECT_FALSE(mobile.enCoursDeDeplacement);
  mobile.enCoursDeDeplacement = true;
  pas(mobile, 500);
  EXPECT_FLOAT_EQ(mobile.positionServeur.x, 0);
  recevoir("80 5D 00000007");
  pas(mobile, 500);
  EXPECT_NEAR(mobile.positionServeur.x, 50, 1e-3);
}

TEST_F(MobileTest, AFarStaticMobileOnlySnapsItsDrawnPosition) {
  ajouter(test::mobile(1, 0, 0), true);
  test::Mobile statique = test::mobile(7, 3000, 0);
  statique.statique = true;
  MobileTRK& mobile = ajouter(statique);
  mobile.derniereBoucle = temps;
  mobile.deplacementVers(0);
  pas(mobile, 500);
  EXPECT_FLOAT_EQ(mobile.positionServeur.x, 3000);
  EXPECT_DOUBLE_EQ(mobile.distanceCarreJoueurPrincipal, 9e6);
}

// Server messages that make no sense where they arrive: none stops a jump half-way or moves another
// mobile. Mobile 7 jumps from (0, 0) to (100, 0) in a second; the message comes a quarter of the way.
TEST_F(MobileTest, OutOfPlaceServerMessagesNeitherStopAJumpNorMoveAnotherMobile) {
  struct Cas {
    const char* nom;
    const char* message;
  };
  const Cas cas[] = {
      {"a correction for a mobile that does not exist", "80 06 00000063 42C80000 42C80000 00"},
      {"a snapping correction for a mobile that does not exist", "80 06 00000063 42C80000 42C80000 01"},
      {"a correction during the jump", "80 06 00000007 00000000 43FA0000 00"},
      {"a walk order during the jump", "80 07 00000007 00000000 00000000 3C"},
      {"a movement block for a mobile that does not exist", "80 24 00000063 01"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    MobileTRK& mobile = marcheur();
    MobileTRK& autre = ajouter(test::mobile(8, 40, 50));
    monde->tempsEnCours = temps;
    mobile.projection(0, 0, 100, 0, 1000, 0, 0, 0, false, false, 0);
    pas(mobile, 250);
    recevoir(c.message);
    for (int n = 0; n < 10; ++n) {
      monde->tempsEnCours = temps + 100;
      pas(mobile, 100);
    }
    EXPECT_FALSE(mobile.projectionEnCours);
    EXPECT_NEAR(mobile.positionServeur.x, 100, 1e-4);
    EXPECT_FLOAT_EQ(autre.positionServeur.x, 40);
    EXPECT_FLOAT_EQ(autre.positionServeur.y, 50);
  }
}

}  // namespace
}  // namespace lks
