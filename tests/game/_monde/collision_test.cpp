// Walls and the moves they cut. Expected points are worked out here from the geometry (back off one
// unit along the path, slide the rest along the wall), not taken from the code under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "game/_monde/collision/GestionnaireCollisionsMondeTRK.hpp"

namespace lks {
namespace {

using Gestionnaire = GestionnaireCollisionsMondeTRK;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Mur {
  double x1, y1, x2, y2;
};

Gestionnaire avecMurs(const std::vector<Mur>& murs) {
  Gestionnaire g;
  std::int32_t id = 1;
  for (const auto& m : murs) g.ajouterSegmentCollisionAvecIdentifiant(m.x1, m.y1, m.x2, m.y2, id++);
  return g;
}

std::int32_t portion(int cx, int cy) { return (cx << 16) | cy; }

// Whether the straight move from a to b crosses or touches any wall, checked by brute force.
bool traverseUnMur(const std::vector<Mur>& murs, double ax, double ay, double bx, double by) {
  for (const auto& m : murs) {
    const auto cote = [](double px, double py, double qx, double qy, double rx, double ry) {
      return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    const double d1 = cote(m.x1, m.y1, m.x2, m.y2, ax, ay), d2 = cote(m.x1, m.y1, m.x2, m.y2, bx, by);
    const double d3 = cote(ax, ay, bx, by, m.x1, m.y1), d4 = cote(ax, ay, bx, by, m.x2, m.y2);
    if (d1 * d2 <= 0 && d3 * d4 < 0) return true;
  }
  return false;
}

TEST(CollisionGrille, PortionsStartAtTheGridOriginNotAtHundreds) {
  const struct {
    double c;
    int composante;
  } cas[] = {{-68, 327}, {31, 327}, {31.9, 327}, {32, 328}, {-68.5, 326}, {-32768, 0}, {32767, 655},
             {-40000, 0}, {40000, 655}, {kNaN, 0}};
  for (const auto& c : cas) EXPECT_EQ(Gestionnaire::composantePortion(c.c), c.composante) << c.c;
  EXPECT_EQ(Gestionnaire::identifiantPortion(-68, 32), portion(327, 328));
}

TEST(CollisionSegment, MeetsAPathOnlyWithinBothEnds) {
  const auto mur = SegmentCollisionTRK::creerDepuisExtremites(5, -100, 5, 100, 1);
  const struct {
    const char* nom;
    double x, y, dx, dy, t;
  } cas[] = {
      {"straight across", 0, 0, 10, 0, 0.5},
      {"ending on the wall counts", 0, 0, 5, 0, 1.0},
      {"starting on the wall counts", 5, 0, 5, 0, 0.0},
      {"short of it", 0, 0, 4.9, 0, kNaN},
      {"beyond its end", 0, 150, 10, 0, kNaN},
      {"parallel", 0, 0, 0, 50, kNaN},
      {"along its own line", 5, -50, 0, 100, kNaN},
      {"standing still", 5, 0, 0, 0, kNaN},
  };
  for (const auto& c : cas) {
    const double t = mur.intersectionExterne(c.x, c.y, c.dx, c.dy);
    if (std::isnan(c.t)) {
      EXPECT_TRUE(std::isnan(t)) << c.nom << " gave " << t;
    } else {
      EXPECT_DOUBLE_EQ(t, c.t) << c.nom;
    }
  }
  const auto point = SegmentCollisionTRK::creerDepuisExtremites(3, 4, 3, 4);
  EXPECT_TRUE(std::isnan(point.intersectionExterne(0, 4, 10, 0))) << "a zero-length wall stops nothing";
  EXPECT_DOUBLE_EQ(point.distanceCarrePoint(0, 0), 25);
  EXPECT_DOUBLE_EQ(mur.distanceCarrePoint(8, 3), 9) << "beside the wall";
  EXPECT_DOUBLE_EQ(mur.distanceCarrePoint(9, 103), 16 + 9) << "past its end: to the end";
}

TEST(CollisionDeplacement, CutsBeforeTheFirstWallAndSlidesTheRest) {
  const double recul = 1 / std::sqrt(2.0);  // one unit back along a diagonal path
  const struct {
    const char* nom;
    std::vector<Mur> murs;
    double x, y, dx, dy, attenduX, attenduY;
  } cas[] = {
      {"diagonal into a wall slides along it", {{5, -100, 5, 100}}, 0, 0, 10, 10, 5 - recul, 10},
      {"straight into a wall stops one unit short", {{5, -100, 5, 100}}, 0, 0, 10, 0, 4, 0},
      {"ending exactly on a wall is a hit", {{5, -100, 5, 100}}, 0, 0, 5, 0, 4, 0},
      // Closer than the gap, the end would be a rounding away from the wall.
      {"ending within the gap short of a wall stops the gap short", {{5, -100, 5, 100}}, 0, 0, 4.99999, 0, 4, 0},
      {"ending just beyond the gap short of a wall passes", {{5, -100, 5, 100}}, 0, 0, 3.5, 0, 3.5, 0},
      {"parallel along the wall's line passes", {{5, -100, 5, 100}}, 5, -50, 0, 100, 5, 50},
      {"no wall on the way", {{5, -100, 5, 100}}, 0, 0, -10, 3, -10, 3},
      {"a wall in a far portion", {{305, -100, 305, 100}}, 0, 0, 400, 0, 304, 0},
      // Both walls meet the path at the corner: the first registered is hit, the slide meets the
      // second, the slide along that meets the first again, and the move stops there.
      {"a corner stops at the third hit", {{5, -100, 5, 100}, {-100, 5, 100, 5}}, 0, 0, 10, 10, 5 - recul,
       5 - recul},
      // The long wall crosses the path at x = 140 but is first met in the start portion.
      {"the earlier of two walls in different portions", {{-60, 200, 340, -200}, {100, -10, 100, 10}}, 0, 0, 150, 0,
       99, 0},
  };
  for (const auto& c : cas) {
    const auto g = avecMurs(c.murs);
    const auto fin = g.ajusterCibleDeplacementSuivantCollisions(c.x, c.y, c.dx, c.dy);
    EXPECT_NEAR(fin.x, c.attenduX, 1e-9) << c.nom;
    EXPECT_NEAR(fin.y, c.attenduY, 1e-9) << c.nom;
  }
}

TEST(CollisionDeplacement, NeverPassesThroughACrowdOfWalls) {
  // Three walls closer to each other than the gap kept before a wall, and a fan of moves into them.
  const std::vector<Mur> murs{{10, -50, 10, 50}, {10.4, -50, 10.6, 50}, {-50, 0.3, 50, 0.8}};
  const auto g = avecMurs(murs);
  for (int angle = -80; angle <= 80; angle += 5) {
    const double a = angle * M_PI / 180;
    const auto fin = g.ajusterCibleDeplacementSuivantCollisions(0, -0.5, 30 * std::cos(a), 30 * std::sin(a));
    EXPECT_TRUE(std::isfinite(fin.x) && std::isfinite(fin.y)) << angle;
    EXPECT_FALSE(traverseUnMur(murs, 0, -0.5, fin.x, fin.y)) << angle << " ended at " << fin.x << ", " << fin.y;
  }
}

TEST(CollisionGrille, ADiagonalThroughACornerVisitsTheSidewaysPortionFirst) {
  // (-118, -118) → (-18, -18) crosses the corner (-68, -68) of four portions exactly.
  auto g = avecMurs({{-118, -118, -18, -18}});
  std::set<std::int32_t> attendues{portion(326, 326), portion(327, 326), portion(327, 327)};
  for (int cx = 325; cx <= 328; ++cx) {
    for (int cy = 325; cy <= 328; ++cy) {
      EXPECT_EQ(g.recupPortion(portion(cx, cy)) != nullptr, attendues.count(portion(cx, cy)) == 1) << cx << "," << cy;
    }
  }
}

TEST(CollisionGrille, ModifyAndRemoveKeepThePortionsExact) {
  auto g = avecMurs({{0, 0, 250, 0}});  // portions 327, 328, 329, 330 in x
  EXPECT_EQ(g.nombrePortions(), 4u);
  g.modifierSegmentCollision(0, 0, 10, 0, 1);
  EXPECT_EQ(g.nombrePortions(), 1u);
  g.modifierSegmentCollision(0, 0, 500, 0, 99);  // unknown: ignored
  EXPECT_EQ(g.nombrePortions(), 1u);
  EXPECT_EQ(g.recupSegmentCollision(99), nullptr);
  g.ajouterSegmentCollisionAvecIdentifiant(0, 50, 0, 60, 1);  // the same identifier replaces the wall
  EXPECT_EQ(g.ajusterCibleDeplacementSuivantCollisions(5, -10, 0, 20).y, 10) << "the old wall is gone";
  g.retirerSegmentCollisionDepuisIdentifiant(1);
  g.retirerSegmentCollisionDepuisIdentifiant(1);
  EXPECT_EQ(g.nombrePortions(), 0u);
  int vus = 0;
  g.itererCollisions([&](const SegmentCollisionTRK&) { ++vus; });
  EXPECT_EQ(vus, 0);
}

TEST(CollisionVoisinage, FindsEachNearWallOnceAndTheNearestEnd) {
  auto g = avecMurs({{-60, 10, 300, 10}, {20, 80, 20, 90}, {-30, -40, -30, -45}});
  const auto proches = g.trouverSegmentsProches(0, 0, 150);
  EXPECT_EQ(proches.size(), 3u) << "the long wall crosses four portions and is listed once";
  EXPECT_EQ(g.trouverSegmentsProches(0, 0, 5).size(), 0u);
  ASSERT_EQ(g.trouverSegmentsProches(0, 0, 10).size(), 1u);

  // Own portion's nearest end is (-30, -40) at 50; (20, 80) in the next ring is farther; (-60, 10) is
  // at sqrt(3700) ≈ 60.8.
  const auto fin = g.trouverExtremiteCollisionProche(0, 0, 200);
  ASSERT_TRUE(fin.trouve);
  EXPECT_EQ(fin.x, -30);
  EXPECT_EQ(fin.y, -40);
  EXPECT_DOUBLE_EQ(fin.distanceCarre, 2500);
  EXPECT_FALSE(g.trouverExtremiteCollisionProche(0, 0, 49).trouve);
  // From (20, 60): (20, 80) lies in the next portion up and is the nearest at 20.
  const auto anneau = g.trouverExtremiteCollisionProche(20, 60, 100);
  ASSERT_TRUE(anneau.trouve);
  EXPECT_EQ(anneau.y, 80);
}

TEST(CollisionVoisinage, CountsTheEndsJoinedToOtherWalls) {
  auto g = avecMurs({{0, 0, 10, 0}, {10, 0, 10, 10}, {40, 40, 50, 50}});
  const struct {
    std::int32_t id;
    int fermetures;
  } avant[] = {{1, 1}, {2, 1}, {3, 0}, {77, 0}};
  for (const auto& c : avant) EXPECT_EQ(g.determinerNombreFermeturesCollision(c.id), c.fermetures) << c.id;
  g.ajouterSegmentCollisionAvecIdentifiant(10, 10, 0, 0, 4);
  EXPECT_EQ(g.determinerNombreFermeturesCollision(1), 2);
  const auto info = g.extraireInfoExtremiteCollision(10, 0);
  ASSERT_EQ(info.infosCollisionsConcernees.size(), 2u);
  EXPECT_FALSE(info.infosCollisionsConcernees[0].depart) << "wall 1 ends there";
  EXPECT_TRUE(info.infosCollisionsConcernees[1].depart) << "wall 2 starts there";
}

TEST(CollisionMauvaisesEntrees, FarCoordinatesAndOddNumbersEndSafely) {
  auto g = avecMurs({{0, -100, 0, 100}, {50000, -10, 50000, 10}, {-40000, 0, 40000, 0}});
  const auto fin = g.ajusterCibleDeplacementSuivantCollisions(-40000, 50, 80000, 0);
  EXPECT_DOUBLE_EQ(fin.x, -1) << "a path from beyond the grid still meets the wall inside it";
  const auto nan = g.ajusterCibleDeplacementSuivantCollisions(kNaN, 0, 10, 0);
  EXPECT_TRUE(std::isnan(nan.x));
  EXPECT_NO_THROW(g.trouverSegmentsProches(0, 0, 1e12));
  EXPECT_NO_THROW(g.trouverSegmentsProches(0, 0, kNaN));
  g.retirerSegmentCollisionDepuisIdentifiant(3);
  g.retirerSegmentCollisionDepuisIdentifiant(2);
  g.retirerSegmentCollisionDepuisIdentifiant(1);
  EXPECT_EQ(g.nombrePortions(), 0u) << "a wall beyond the grid leaves nothing behind";
}

TEST(CollisionCercle, OnlyLeavingTheArenaIsRefused) {
  const CercleRencontreTRK cercle{100, 100, 50};
  const struct {
    const char* nom;
    double ax, ay, bx, by;
    bool refuse;
  } cas[] = {
      {"one step out", 149, 100, 151, 100, true},
      {"from the rim out", 150, 100, 150.5, 100, true},
      {"inside", 100, 100, 140, 100, false},
      {"entering", 160, 100, 140, 100, false},
      {"outside", 200, 100, 300, 100, false},
  };
  for (const auto& c : cas) EXPECT_EQ(cercle.refuseDeplacement(c.ax, c.ay, c.bx, c.by), c.refuse) << c.nom;
}

}  // namespace
}  // namespace lks
