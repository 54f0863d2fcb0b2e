#pragma once

// What the collision searches answer, and the search states fed one portion at a time.
#include <limits>
#include <vector>

namespace lks {

class SegmentCollisionTRK;
class PortionMondeCollisionTRK;

struct ResultatRechercheIntersectionTRK {
  // Position of the hit along the moving path, 0 to 1; NaN when there is none.
  double progressionIntersection = std::numeric_limits<double>::quiet_NaN();
  const SegmentCollisionTRK* segmentRecontre = nullptr;

  void reinitialiser() { *this = {}; }
};

struct ResultatRechercheExtremiteProcheTRK {
  double x = std::numeric_limits<double>::quiet_NaN();
  double y = std::numeric_limits<double>::quiet_NaN();
  double distanceCarre = std::numeric_limits<double>::quiet_NaN();
  bool trouve = false;

  void reinitialiser() { *this = {}; }
};

// The nearest segment end to a point within a distance; a portion's answer is kept only when it is
// strictly closer than the best so far.
class RechercheExtremiteProcheTRK {
 public:
  RechercheExtremiteProcheTRK(double x, double y, double distanceMax);
  void traiterPortion(const PortionMondeCollisionTRK* portion);
  const ResultatRechercheExtremiteProcheTRK& resultat() const { return meilleur_; }

 private:
  double x_, y_, distanceCarreMax_;
  ResultatRechercheExtremiteProcheTRK meilleur_, courant_;
};

// The distinct segments within a distance of a point, in the order they are met.
class RechercheCollisionsProchesTRK {
 public:
  RechercheCollisionsProchesTRK(double x, double y, double distanceMax);
  void traiterPortion(const PortionMondeCollisionTRK* portion);
  const std::vector<const SegmentCollisionTRK*>& liste() const { return liste_; }

 private:
  double x_, y_, distanceCarreMax_;
  std::vector<const SegmentCollisionTRK*> liste_;
};

struct InfoCollisionExtremiteTRK {
  const SegmentCollisionTRK* segment = nullptr;
  // True when the point is the segment's start, false when it is its end.
  bool depart = false;
};

struct InfoExtremiteCollisionTRK {
  double x = 0, y = 0;
  std::vector<InfoCollisionExtremiteTRK> infosCollisionsConcernees;
};

}  // namespace lks
