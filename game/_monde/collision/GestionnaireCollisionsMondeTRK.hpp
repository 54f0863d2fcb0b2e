#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/_monde/collision/PortionMondeCollisionTRK.hpp"
#include "game/_monde/collision/RechercheCollisionTRK.hpp"
#include "game/_monde/collision/SegmentCollisionTRK.hpp"

namespace lks {

// The map's walls, indexed in a grid of square portions so that a move looks only at the walls of
// the portions its path crosses. Free of drawing code: the server side links it too.
class GestionnaireCollisionsMondeTRK {
 public:
  static constexpr double POSITION_MIN = -32768;
  static constexpr double TAILLE_PORTION_MONDE_COLLISION = 100;
  // Distance kept before a wall.
  static constexpr double ECART_AVANT_COLLISION = 1.0;
  // Walls met in one adjustment before it gives up and stays where it is (three walls closer than
  // the gap to each other would otherwise bounce for ever).
  static constexpr int IMPACTS_MAX = 16;

  struct Point {
    double x = 0, y = 0;
  };

  // The portion that holds a coordinate pair; coordinates beyond the grid count as its edge.
  static std::int32_t identifiantPortion(double x, double y);
  static int composantePortion(double c);

  void ajouterSegmentCollisionAvecIdentifiant(double x1, double y1, double x2, double y2, std::int32_t identifiant);
  const SegmentCollisionTRK* recupSegmentCollision(std::int32_t identifiant) const;
  void modifierSegmentCollision(double x1, double y1, double x2, double y2, std::int32_t identifiant);
  void retirerSegmentCollisionDepuisIdentifiant(std::int32_t identifiant);
  void itererCollisions(const std::function<void(const SegmentCollisionTRK&)>& fonction) const;
  void vider();

  // The point a move from (x, y) by (dx, dy) really reaches: cut the gap short of the first wall, the
  // rest of the move sliding along it.
  Point ajusterCibleDeplacementSuivantCollisions(double x, double y, double dx, double dy) const;
  // The earliest wall on the path (x, y) + t (dx, dy).
  ResultatRechercheIntersectionTRK rechercherIntersection(double x, double y, double dx, double dy) const;
  ResultatRechercheExtremiteProcheTRK trouverExtremiteCollisionProche(double x, double y, double distanceMax) const;
  std::vector<const SegmentCollisionTRK*> trouverSegmentsProches(double x, double y, double distanceMax) const;
  InfoExtremiteCollisionTRK extraireInfoExtremiteCollision(double x, double y) const;
  int determinerNombreFermeturesCollision(std::int32_t identifiant) const;

  const PortionMondeCollisionTRK* recupPortion(std::int32_t identifiant) const;
  std::size_t nombrePortions() const { return indexPortions_.size(); }

 private:
  // The earliest wall on the path or within the gap beyond its end; its progression is along the path
  // itself, so it may pass 1 by the gap.
  ResultatRechercheIntersectionTRK rechercherImpact(double x, double y, double dx, double dy) const;
  void enregistrer(const SegmentCollisionTRK* segment);
  void desenregistrer(const SegmentCollisionTRK* segment);
  // Calls the action with the id of each portion along a path, in path order, until it answers false.
  template <typename Action>
  void parcourirPortionsMondeSuivantSegment(double x, double y, double dx, double dy, Action&& action) const;
  // Visits the point's portion, then the rings around it up to the distance.
  template <typename Action>
  void parcourirVoisinage(double x, double y, double distanceMax, Action&& action) const;

  std::unordered_map<std::int32_t, PortionMondeCollisionTRK> indexPortions_;
  std::map<std::int32_t, std::unique_ptr<SegmentCollisionTRK>> indexSegments_;
};

// The encounter's arena: a move that would leave the circle is refused.
struct CercleRencontreTRK {
  double x = 0, y = 0, rayon = 0;

  bool refuseDeplacement(double depuisX, double depuisY, double versX, double versY) const;
};

}  // namespace lks
