#pragma once

#include <cstdint>
#include <optional>

namespace lks {

// A wall on the ground plane: an origin and a vector, with the server's identifier (none for the
// paths that searches build).
class SegmentCollisionTRK {
 public:
  double x = 0, y = 0, dx = 0, dy = 0;
  std::optional<std::int32_t> identifiant;

  static SegmentCollisionTRK creerDepuisExtremites(double x1, double y1, double x2, double y2,
                                                   std::optional<std::int32_t> identifiant = std::nullopt);
  void def(double x, double y, double dx, double dy);
  void defDepuisExtremites(double x1, double y1, double x2, double y2);

  double finX() const { return x + dx; }
  double finY() const { return y + dy; }

  // Where the path (x, y) + t (dx, dy) meets this wall: t in [0, 1], or NaN when it does not
  // (parallel and collinear paths never meet it).
  double intersectionExterne(double xChemin, double yChemin, double dxChemin, double dyChemin) const;
  // Squared distance from the point to the nearest point of the wall.
  double distanceCarrePoint(double px, double py) const;
  double distancePoint(double px, double py) const;
  double determinerCarreLongueur() const { return dx * dx + dy * dy; }
  double determinerLongueur() const;
};

}  // namespace lks
