/*
 * Owns each wall by identifier and registers plain pointers to it in every grid portion its
 * segment crosses; portions are created on first use and erased once empty. Registration, removal
 * and path searches all share one grid walk, which clips a path to the grid and visits portions in
 * path order. The intersection search stops at the first portion whose own area holds a hit, and
 * move adjustment repeats that search, sliding along each wall met. Neighbourhood searches visit
 * square rings of portions around a point. A wall is always removed with the coordinates it was
 * registered with, so a change goes through removal and then addition.
 */
#include "game/_monde/collision/GestionnaireCollisionsMondeTRK.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lks {
namespace {

using Gestionnaire = GestionnaireCollisionsMondeTRK;
// With POSITION_MIN at -32768 and portions 100 wide, components 0 to 655 cover 656 portions, up to
// 32832.
constexpr int kComposanteMax = 655;
// The grid's far edge: the last portion ends there.
constexpr double kPositionMax = Gestionnaire::POSITION_MIN + (kComposanteMax + 1) * Gestionnaire::TAILLE_PORTION_MONDE_COLLISION;

// Column in the high 16 bits, row in the low 16; both stay within 0 to 655. Example: (2, 3) gives
// 0x00020003, that is 131075.
std::int32_t identifiantDeComposantes(int cx, int cy) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(cx) << 16) | static_cast<std::uint32_t>(cy));
}

// Narrows the path parameter range [t0, t1] to where p t <= q holds; false when nothing is left.
bool restreindre(double p, double q, double& t0, double& t1) {
  // A zero p means the path runs parallel to this edge: the whole range stays if the start is on
  // the inner side, else nothing does.
  if (p == 0) return q >= 0;
  const double r = q / p;
  if (p < 0) {
    // A negative p gives a lower bound on t and a positive p an upper one; once they cross, the
    // path misses the grid.
    if (r > t1) return false;
    t0 = std::max(t0, r);
  } else {
    if (r < t0) return false;
    t1 = std::min(t1, r);
  }
  return true;
}

}  // namespace

int Gestionnaire::composantePortion(double c) {
  // Comparisons with NaN are false, so NaN lands in column 0 along with coordinates below the
  // grid.
  if (!(c >= POSITION_MIN)) return 0;  // also NaN
  if (c >= kPositionMax) return kComposanteMax;
  // Example: c = -32768 + 250.7 floors to 250, and 250 / 100 floors to 2; the min catches rounding
  // just under the far edge.
  return std::min(static_cast<int>(std::floor((std::floor(c) - POSITION_MIN) / TAILLE_PORTION_MONDE_COLLISION)),
                  kComposanteMax);
}

std::int32_t Gestionnaire::identifiantPortion(double x, double y) {
  return identifiantDeComposantes(composantePortion(x), composantePortion(y));
}

template <typename Action>
void Gestionnaire::parcourirPortionsMondeSuivantSegment(double x, double y, double dx, double dy,
                                                        Action&& action) const {
  // Only the part of the path inside the grid is walked: nothing is registered beyond it, and a
  // far-away start would otherwise cost a step per portion on the way in.
  double t0 = 0, t1 = 1;
  // Non-finite input walks nothing, so nothing is registered or found for it.
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(dx) || !std::isfinite(dy)) return;
  // The four calls keep x + t dx >= POSITION_MIN, x + t dx <= kPositionMax, and the same for y.
  if (!restreindre(-dx, x - POSITION_MIN, t0, t1) || !restreindre(dx, kPositionMax - x, t0, t1) ||
      !restreindre(-dy, y - POSITION_MIN, t0, t1) || !restreindre(dy, kPositionMax - y, t0, t1)) {
    return;
  }
  // From here on t runs from 0 to 1 over the clipped part only.
  const double px = x + t0 * dx, py = y + t0 * dy;
  const double vx = (t1 - t0) * dx, vy = (t1 - t0) * dy;

  int cx = composantePortion(px), cy = composantePortion(py);
  const auto visiter = [&] { return action(identifiantDeComposantes(cx, cy)); };
  // The start portion is visited first, even when the whole path stays inside it.
  if (!visiter()) return;
  const int finX = composantePortion(px + vx), finY = composantePortion(py + vy);
  if (cx == finX && cy == finY) return;

  const int sx = vx > 0 ? 1 : (vx < 0 ? -1 : 0);
  const int sy = vy > 0 ? 1 : (vy < 0 ? -1 : 0);
  constexpr double kInfini = std::numeric_limits<double>::infinity();
  // The next border crossed on each axis: the portion's far edge when moving forward, its own near
  // edge when moving back.
  double bordX = POSITION_MIN + (cx + (sx > 0 ? 1 : 0)) * TAILLE_PORTION_MONDE_COLLISION;
  double bordY = POSITION_MIN + (cy + (sy > 0 ? 1 : 0)) * TAILLE_PORTION_MONDE_COLLISION;
  // The fraction of the clipped vector at which that border is reached; infinity on a still axis,
  // which then never advances.
  double tX = sx == 0 ? kInfini : (bordX - px) / vx;
  double tY = sy == 0 ? kInfini : (bordY - py) / vy;
  while (tX <= 1 || tY <= 1) {
    // On a tie x steps first: a path through a corner visits (cx + 1, cy) and then (cx + 1, cy +
    // 1).
    if (tX <= tY) {
      cx += sx;
      bordX += sx * TAILLE_PORTION_MONDE_COLLISION;
      tX = (bordX - px) / vx;
    } else {
      cy += sy;
      bordY += sy * TAILLE_PORTION_MONDE_COLLISION;
      tY = (bordY - py) / vy;
    }
    // Stepping off the grid ends the walk.
    if (cx < 0 || cx > kComposanteMax || cy < 0 || cy > kComposanteMax) return;
    if (!visiter()) return;
  }
}

template <typename Action>
void Gestionnaire::parcourirVoisinage(double x, double y, double distanceMax, Action&& action) const {
  const int cx = composantePortion(x), cy = composantePortion(y);
  const auto visiter = [&](int px, int py) {
    if (px < 0 || px > kComposanteMax || py < 0 || py > kComposanteMax) return;
    const auto trouve = indexPortions_.find(identifiantDeComposantes(px, py));
    // Portions with no walls reach the action as nullptr; those off the grid are skipped entirely.
    action(trouve == indexPortions_.end() ? nullptr : &trouve->second);
  };
  visiter(cx, cy);
  // Rings beyond the grid's size hold nothing.
  const double anneaux = std::ceil(distanceMax / TAILLE_PORTION_MONDE_COLLISION);
  // Example: distanceMax 150 gives 2 rings, a 5 by 5 block of portions; a zero, negative or NaN
  // distance gives no ring.
  const int nombreAnneaux = anneaux > 0 ? static_cast<int>(std::min(anneaux, double{kComposanteMax + 1})) : 0;
  for (int i = 1; i <= nombreAnneaux; ++i) {
    // Full top and bottom rows, then the side columns without their corners, so ring i visits 8i
    // portions, each once.
    for (int px = cx - i; px <= cx + i; ++px) {
      visiter(px, cy - i);
      visiter(px, cy + i);
    }
    for (int py = cy - i + 1; py <= cy + i - 1; ++py) {
      visiter(cx - i, py);
      visiter(cx + i, py);
    }
  }
}

void Gestionnaire::enregistrer(const SegmentCollisionTRK* segment) {
  parcourirPortionsMondeSuivantSegment(segment->x, segment->y, segment->dx, segment->dy,
                                       [&](std::int32_t id) {
                                         // try_emplace builds the portion, with its identifier,
                                         // only when it is missing.
                                         indexPortions_.try_emplace(id, id).first->second.ajouterSegment(segment);
                                         return true;
                                       });
}

void Gestionnaire::desenregistrer(const SegmentCollisionTRK* segment) {
  parcourirPortionsMondeSuivantSegment(segment->x, segment->y, segment->dx, segment->dy,
                                       [&](std::int32_t id) {
                                         const auto portion = indexPortions_.find(id);
                                         if (portion == indexPortions_.end()) return true;
                                         portion->second.retirerSegment(segment);
                                         // Erasing empty portions keeps nombrePortions to the
                                         // portions that hold walls.
                                         if (portion->second.neContientAucunSegment()) indexPortions_.erase(portion);
                                         return true;
                                       });
}

void Gestionnaire::ajouterSegmentCollisionAvecIdentifiant(double x1, double y1, double x2, double y2,
                                                          std::int32_t identifiant) {
  // A second wall under a known identifier replaces the first everywhere, so no portion keeps a
  // pointer to a wall the index no longer owns.
  retirerSegmentCollisionDepuisIdentifiant(identifiant);
  auto segment = std::make_unique<SegmentCollisionTRK>(
      SegmentCollisionTRK::creerDepuisExtremites(x1, y1, x2, y2, identifiant));
  // The pointer stays valid after the move below, since the unique_ptr keeps the wall at the same
  // address.
  enregistrer(segment.get());
  indexSegments_[identifiant] = std::move(segment);
}

const SegmentCollisionTRK* Gestionnaire::recupSegmentCollision(std::int32_t identifiant) const {
  const auto trouve = indexSegments_.find(identifiant);
  return trouve == indexSegments_.end() ? nullptr : trouve->second.get();
}

void Gestionnaire::modifierSegmentCollision(double x1, double y1, double x2, double y2, std::int32_t identifiant) {
  // Only known identifiers change; an unknown one is ignored rather than added.
  if (recupSegmentCollision(identifiant) == nullptr) return;
  ajouterSegmentCollisionAvecIdentifiant(x1, y1, x2, y2, identifiant);
}

void Gestionnaire::retirerSegmentCollisionDepuisIdentifiant(std::int32_t identifiant) {
  const auto trouve = indexSegments_.find(identifiant);
  if (trouve == indexSegments_.end()) return;
  // Deregistered first, while the wall is still alive, by walking its own stored path.
  desenregistrer(trouve->second.get());
  indexSegments_.erase(trouve);
}

// Walls are visited in increasing identifier order, that being the map's order.
void Gestionnaire::itererCollisions(const std::function<void(const SegmentCollisionTRK&)>& fonction) const {
  for (const auto& [identifiant, segment] : indexSegments_) fonction(*segment);
}

void Gestionnaire::vider() {
  indexPortions_.clear();
  indexSegments_.clear();
}

const PortionMondeCollisionTRK* Gestionnaire::recupPortion(std::int32_t identifiant) const {
  const auto trouve = indexPortions_.find(identifiant);
  return trouve == indexPortions_.end() ? nullptr : &trouve->second;
}

ResultatRechercheIntersectionTRK Gestionnaire::rechercherIntersection(double x, double y, double dx,
                                                                      double dy) const {
  // portion holds each portion's answer and is overwritten from one portion to the next.
  ResultatRechercheIntersectionTRK resultat, portion, differe;
  parcourirPortionsMondeSuivantSegment(x, y, dx, dy, [&](std::int32_t id) {
    const auto* p = recupPortion(id);
    if (p == nullptr) return true;
    p->intersectionExterne(x, y, dx, dy, portion);
    if (portion.segmentRecontre == nullptr) return true;
    const double t = portion.progressionIntersection;
    // A wall spanning several portions can report, while the first is searched, a hit lying in a
    // later one; only a hit inside the portion being searched ends the walk.
    if (identifiantPortion(x + t * dx, y + t * dy) == id) {
      resultat = portion;
      return false;
    }
    // A hit in another portion is met again, in order, in its own portion; keep the earliest in
    // case rounding on a border hides it there.
    if (differe.segmentRecontre == nullptr || t < differe.progressionIntersection) differe = portion;
    return true;
  });
  // Without an in-portion hit the earliest deferred one is returned, or an empty result.
  if (resultat.segmentRecontre == nullptr) return differe;
  if (differe.segmentRecontre != nullptr && differe.progressionIntersection < resultat.progressionIntersection) {
    return differe;
  }
  return resultat;
}

ResultatRechercheIntersectionTRK Gestionnaire::rechercherImpact(double x, double y, double dx, double dy) const {
  const double longueur = std::hypot(dx, dy);
  // A zero-length or NaN move hits nothing.
  if (!(longueur > 0)) return {};
  // A move ending closer to a wall than the gap runs into it too: its end, stored in single precision
  // by the mobiles, could otherwise round onto the wall or past it.
  const double allonge = (longueur + ECART_AVANT_COLLISION) / longueur;
  auto impact = rechercherIntersection(x, y, dx * allonge, dy * allonge);
  if (impact.segmentRecontre != nullptr) impact.progressionIntersection *= allonge;
  return impact;
}

Gestionnaire::Point Gestionnaire::ajusterCibleDeplacementSuivantCollisions(double x, double y, double dx,
                                                                           double dy) const {
  auto impact = rechercherImpact(x, y, dx, dy);
  if (impact.segmentRecontre == nullptr) return {x + dx, y + dy};
  const double longueurInitiale = std::hypot(dx, dy);
  const double ux = dx / longueurInitiale, uy = dy / longueurInitiale;
  const SegmentCollisionTRK* precedent = nullptr;
  const SegmentCollisionTRK* avantPrecedent = nullptr;
  for (int impacts = 1; impact.segmentRecontre != nullptr; ++impacts) {
    const double longueur = std::hypot(dx, dy);
    // Steps back by the gap along the current vector, clamped at its start: length 10 and a hit at
    // 0.5 stop at 0.4, one unit short.
    const double p = std::max(impact.progressionIntersection - ECART_AVANT_COLLISION / longueur, 0.0);
    const double hx = x + p * dx, hy = y + p * dy;
    const auto* mur = impact.segmentRecontre;
    // Meeting again the wall before the previous one means bouncing in a corner between two walls,
    // so the move stops at the hit point.
    if (mur == avantPrecedent || impacts > IMPACTS_MAX) return {hx, hy};
    // The rest of the move goes on in the initial direction, without its part across the wall.
    const double reste = (1 - p) * longueur;
    const double vx = reste * ux, vy = reste * uy;
    // f is the share of the remainder across the wall; subtracting it leaves the part along it.
    // Example: wall (10, 0) and remainder (3, 4) give f = -0.4 and a slide of (3, 0).
    const double f = (vx * mur->dy - vy * mur->dx) / mur->determinerCarreLongueur();
    x = hx;
    y = hy;
    dx = vx - f * mur->dy;
    dy = vy + f * mur->dx;
    avantPrecedent = precedent;
    precedent = mur;
    impact = rechercherImpact(x, y, dx, dy);
  }
  return {x + dx, y + dy};
}

ResultatRechercheExtremiteProcheTRK Gestionnaire::trouverExtremiteCollisionProche(double x, double y,
                                                                                  double distanceMax) const {
  RechercheExtremiteProcheTRK recherche(x, y, distanceMax);
  // The search objects ignore nullptr portions.
  parcourirVoisinage(x, y, distanceMax, [&](const PortionMondeCollisionTRK* p) { recherche.traiterPortion(p); });
  return recherche.resultat();
}

std::vector<const SegmentCollisionTRK*> Gestionnaire::trouverSegmentsProches(double x, double y,
                                                                            double distanceMax) const {
  RechercheCollisionsProchesTRK recherche(x, y, distanceMax);
  parcourirVoisinage(x, y, distanceMax, [&](const PortionMondeCollisionTRK* p) { recherche.traiterPortion(p); });
  return recherche.liste();
}

InfoExtremiteCollisionTRK Gestionnaire::extraireInfoExtremiteCollision(double x, double y) const {
  InfoExtremiteCollisionTRK info{x, y, {}};
  const auto* portion = recupPortion(identifiantPortion(x, y));
  if (portion == nullptr) return info;
  for (const auto* segment : portion->segments) {
    // Only ends stored at exactly these coordinates count, and only the walls registered in the
    // point's own portion are checked.
    if (segment->x == x && segment->y == y) info.infosCollisionsConcernees.push_back({segment, true});
    if (segment->finX() == x && segment->finY() == y) info.infosCollisionsConcernees.push_back({segment, false});
  }
  return info;
}

int Gestionnaire::determinerNombreFermeturesCollision(std::int32_t identifiant) const {
  const auto* segment = recupSegmentCollision(identifiant);
  if (segment == nullptr) return 0;
  int fermetures = 0;
  // An end is closed when another wall, under a different identifier, starts or ends on it, so the
  // count is 0, 1 or 2.
  for (const auto& [ex, ey] : {Point{segment->x, segment->y}, Point{segment->finX(), segment->finY()}}) {
    const auto info = extraireInfoExtremiteCollision(ex, ey);
    const bool fermee = std::any_of(info.infosCollisionsConcernees.begin(), info.infosCollisionsConcernees.end(),
                                    [&](const auto& autre) { return autre.segment->identifiant != identifiant; });
    if (fermee) ++fermetures;
  }
  return fermetures;
}

bool CercleRencontreTRK::refuseDeplacement(double depuisX, double depuisY, double versX, double versY) const {
  const auto distanceCarre = [&](double px, double py) { return (px - x) * (px - x) + (py - y) * (py - y); };
  // Only a move from inside the circle, or on its edge, to outside it is refused; a move starting
  // outside is allowed.
  return distanceCarre(depuisX, depuisY) <= rayon * rayon && distanceCarre(versX, versY) > rayon * rayon;
}

}  // namespace lks
