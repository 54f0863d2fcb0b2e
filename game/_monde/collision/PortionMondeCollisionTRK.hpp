#pragma once

#include <cstdint>
#include <vector>

#include "game/_monde/collision/RechercheCollisionTRK.hpp"

namespace lks {

class SegmentCollisionTRK;

// One square of the collision grid and the walls registered in it, in insertion order.
class PortionMondeCollisionTRK {
 public:
  explicit PortionMondeCollisionTRK(std::int32_t identifiant) : identifiant(identifiant) {}

  std::int32_t identifiant;
  std::vector<const SegmentCollisionTRK*> segments;

  void ajouterSegment(const SegmentCollisionTRK* segment);
  void retirerSegment(const SegmentCollisionTRK* segment);
  bool neContientAucunSegment() const { return segments.empty(); }

  // The hit with the smallest progression; on equal progressions the first registered wall.
  void intersectionExterne(double x, double y, double dx, double dy, ResultatRechercheIntersectionTRK& resultat) const;
  // The nearest end (starts and ends in wall order, only a strictly closer one replaces the best),
  // kept when within the squared maximum, else the result is reset.
  void trouverExtremiteCollisionProche(double x, double y, double distanceCarreMax,
                                       ResultatRechercheExtremiteProcheTRK& resultat) const;
  // Appends each wall within the squared maximum that the list does not hold yet.
  void trouverCollisionsProches(double x, double y, double distanceCarreMax,
                                std::vector<const SegmentCollisionTRK*>& liste) const;
};

}  // namespace lks
