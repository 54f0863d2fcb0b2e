/*
 * Keeps the non-owning wall pointers registered in one grid portion and answers the per-portion
 * part of each search: the earliest hit on a path, the nearest wall end and the walls near a
 * point. The two search objects are fed portion after portion by the manager's neighbourhood walk,
 * keeping the best end or gathering the walls found so far.
 */
#include "game/_monde/collision/PortionMondeCollisionTRK.hpp"

#include <algorithm>
#include <cmath>

#include "game/_monde/collision/SegmentCollisionTRK.hpp"

namespace lks {

void PortionMondeCollisionTRK::ajouterSegment(const SegmentCollisionTRK* segment) { segments.push_back(segment); }

void PortionMondeCollisionTRK::retirerSegment(const SegmentCollisionTRK* segment) {
  const auto trouve = std::find(segments.begin(), segments.end(), segment);
  // Removes only the first occurrence; a pointer that is not held is ignored.
  if (trouve != segments.end()) segments.erase(trouve);
}

void PortionMondeCollisionTRK::intersectionExterne(double x, double y, double dx, double dy,
                                                   ResultatRechercheIntersectionTRK& resultat) const {
  // Reset first, so a portion with no hit leaves a null wall and a NaN progression.
  resultat.reinitialiser();
  for (const auto* segment : segments) {
    const double t = segment->intersectionExterne(x, y, dx, dy);
    if (std::isnan(t)) continue;
    // A strict comparison keeps the first registered wall when progressions are equal.
    if (resultat.segmentRecontre == nullptr || t < resultat.progressionIntersection) {
      resultat.progressionIntersection = t;
      resultat.segmentRecontre = segment;
    }
  }
}

void PortionMondeCollisionTRK::trouverExtremiteCollisionProche(double x, double y, double distanceCarreMax,
                                                               ResultatRechercheExtremiteProcheTRK& resultat) const {
  resultat.reinitialiser();
  for (const auto* segment : segments) {
    for (const auto& [ex, ey] : {std::pair{segment->x, segment->y}, std::pair{segment->finX(), segment->finY()}}) {
      const double distanceCarre = (ex - x) * (ex - x) + (ey - y) * (ey - y);
      // Starts and ends are compared alike, so a wall's end can win over another wall's start.
      if (!resultat.trouve || distanceCarre < resultat.distanceCarre) resultat = {ex, ey, distanceCarre, true};
    }
  }
  // The nearest end is checked against the limit only at the end; if it is out of range every end
  // is, and a NaN distance also resets the result.
  if (resultat.trouve && !(resultat.distanceCarre <= distanceCarreMax)) resultat.reinitialiser();
}

void PortionMondeCollisionTRK::trouverCollisionsProches(double x, double y, double distanceCarreMax,
                                                        std::vector<const SegmentCollisionTRK*>& liste) const {
  for (const auto* segment : segments) {
    if (segment->distanceCarrePoint(x, y) <= distanceCarreMax &&
        std::find(liste.begin(), liste.end(), segment) == liste.end()) {
      liste.push_back(segment);
    }
  }
}

RechercheExtremiteProcheTRK::RechercheExtremiteProcheTRK(double x, double y, double distanceMax)
    : x_(x), y_(y), distanceCarreMax_(distanceMax * distanceMax) {}

void RechercheExtremiteProcheTRK::traiterPortion(const PortionMondeCollisionTRK* portion) {
  if (portion == nullptr) return;
  // courant_ is reused and reset for each portion.
  portion->trouverExtremiteCollisionProche(x_, y_, distanceCarreMax_, courant_);
  if (courant_.trouve && (!meilleur_.trouve || courant_.distanceCarre < meilleur_.distanceCarre)) meilleur_ = courant_;
}

RechercheCollisionsProchesTRK::RechercheCollisionsProchesTRK(double x, double y, double distanceMax)
    : x_(x), y_(y), distanceCarreMax_(distanceMax * distanceMax) {}

void RechercheCollisionsProchesTRK::traiterPortion(const PortionMondeCollisionTRK* portion) {
  if (portion != nullptr) portion->trouverCollisionsProches(x_, y_, distanceCarreMax_, liste_);
}

}  // namespace lks
