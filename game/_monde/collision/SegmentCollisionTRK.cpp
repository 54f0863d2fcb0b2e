/*
 * Holds a wall as an origin and a vector and answers the geometry the collision code needs. The
 * intersection solves both lines at once with cross products, and the distance to a point projects
 * the point onto the segment, clamped to its ends.
 */
#include "game/_monde/collision/SegmentCollisionTRK.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lks {

SegmentCollisionTRK SegmentCollisionTRK::creerDepuisExtremites(double x1, double y1, double x2, double y2,
                                                               std::optional<std::int32_t> identifiant) {
  SegmentCollisionTRK segment;
  segment.defDepuisExtremites(x1, y1, x2, y2);
  segment.identifiant = identifiant;
  return segment;
}

void SegmentCollisionTRK::def(double nx, double ny, double ndx, double ndy) {
  x = nx;
  y = ny;
  dx = ndx;
  dy = ndy;
}

void SegmentCollisionTRK::defDepuisExtremites(double x1, double y1, double x2, double y2) {
  def(x1, y1, x2 - x1, y2 - y1);
}

double SegmentCollisionTRK::intersectionExterne(double xChemin, double yChemin, double dxChemin,
                                                double dyChemin) const {
  constexpr double kAucune = std::numeric_limits<double>::quiet_NaN();
  // The cross product of the two directions; zero when the lines are parallel, collinear overlaps
  // included.
  const double d = dxChemin * dy - dyChemin * dx;
  if (d == 0) return kAucune;
  const double ex = xChemin - x;
  const double ey = yChemin - y;
  // t is along the path and u along the wall. Example: path (0, 0) + (10, 0) and wall (5, -5) +
  // (0, 10) give d = 100 and t = u = 0.5.
  const double t = (ey * dx - ex * dy) / d;
  const double u = (ey * dxChemin - ex * dyChemin) / d;
  // The bounds are inclusive, so touching either end of the wall or of the path counts as a hit.
  return (t >= 0 && t <= 1 && u >= 0 && u <= 1) ? t : kAucune;
}

double SegmentCollisionTRK::distanceCarrePoint(double px, double py) const {
  const double longueurCarre = determinerCarreLongueur();
  // Clamping k gives the nearest point on the segment, not on its line; a zero-length wall
  // measures from its origin.
  const double k = longueurCarre == 0 ? 0 : std::clamp(((px - x) * dx + (py - y) * dy) / longueurCarre, 0.0, 1.0);
  const double ecartX = px - (x + k * dx);
  const double ecartY = py - (y + k * dy);
  return ecartX * ecartX + ecartY * ecartY;
}

double SegmentCollisionTRK::distancePoint(double px, double py) const { return std::sqrt(distanceCarrePoint(px, py)); }

double SegmentCollisionTRK::determinerLongueur() const { return std::sqrt(determinerCarreLongueur()); }

}  // namespace lks
