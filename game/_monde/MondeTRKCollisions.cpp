// The world's walls and the encounter's arena: the collision geometry, the moves of the mobiles that
// collide, and the arena's ring on the ground.
#include <cmath>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/CoucherAuSol.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "shared/outils/Mathematiques.hpp"

namespace lks {
namespace {

// The loop of the ring is registered under this name, so a new arena, or clearing the arena,
// replaces or removes the previous loop instead of adding a second one.
constexpr const char* kBoucleCercle = "boucleCollisionRencontre";
constexpr std::uint32_t kTeinteAnneau = 0x22004D;
// The ring fades in over the last stretch before the arena's edge.
constexpr double kFonduAnneau = 300;

}  // namespace

void MondeTRK::ajouterSegmentCollision(double x1, double y1, double x2, double y2, std::int32_t identifiant) {
  collisions_.ajouterSegmentCollisionAvecIdentifiant(x1, y1, x2, y2, identifiant);
}

void MondeTRK::modifierSegmentCollision(std::int32_t identifiant, double x1, double y1, double x2, double y2) {
  collisions_.modifierSegmentCollision(x1, y1, x2, y2, identifiant);
}

void MondeTRK::retirerSegmentCollision(std::int32_t identifiant) {
  collisions_.retirerSegmentCollisionDepuisIdentifiant(identifiant);
}

GestionnaireCollisionsMondeTRK::Point MondeTRK::ajusterCibleDeplacementSuivantCollisions(double x, double y,
                                                                                         double dx,
                                                                                         double dy) const {
  // A refused move keeps the mobile where it stands, at (x, y), and the walls are not consulted;
  // only a move the arena accepts, or any move when there is no arena, is cut at the walls.
  if (cercleRencontre_ && cercleRencontre_->refuseDeplacement(x, y, x + dx, y + dy)) return {x, y};
  return collisions_.ajusterCibleDeplacementSuivantCollisions(x, y, dx, dy);
}

void MondeTRK::defCollisionCercleTemporaire(double x, double y, double rayon) {
  // Every part of the previous arena (its loop, its ring and its circle) is dropped first, so a
  // radius of 0 or a non-finite coordinate or radius leaves the world with no arena at all.
  supprimerBoucle(kBoucleCercle);
  anneauRencontre_.reset();
  cercleRencontre_.reset();
  if (rayon == 0 || !std::isfinite(rayon) || !std::isfinite(x) || !std::isfinite(y)) return;
  cercleRencontre_ = CercleRencontreTRK{x, y, rayon};

  auto anneau = std::make_unique<scene::Sprite3d>(LKSTrek::recupTextureDistante("interface/zone/z0.png"));
  anneau->anchor.set(0.5F, 0.5F);
  coucherAuSol(*anneau);
  anneau->position3d.set(static_cast<float>(x), 0, static_cast<float>(y));
  // The ring's scale is the radius over 200: a radius of 400 gives a scale of 2 on both ground
  // axes.
  const auto echelle = static_cast<float>(rayon / 200);
  anneau->scale3d.set(echelle, echelle, 1);
  anneau->blendMode = scene::BlendMode::Add;
  anneau->tint = kTeinteAnneau;
  // The ring starts transparent; the loop below sets its opacity from the local player's distance
  // to the centre.
  anneau->alpha = 0;
  anneauRencontre_.emplace(std::move(anneau));
  anneauRencontre_->attacher(coucheOmbre());

  ajouterBoucle(kBoucleCercle, [this](double temps) {
    const MobileTRK* joueur = MobileTRK::joueurPrincipal;
    if (joueur == nullptr || !cercleRencontre_ || !anneauRencontre_) return;
    const auto& cercle = *cercleRencontre_;
    const double d = std::hypot(joueur->positionVirtuelle.x - cercle.x, joueur->positionVirtuelle.y - cercle.y);
    // With a radius of 500, a player at distance 200 gets a = 0 and the ring is hidden; at 350, a
    // = 0.5; at 500 or beyond, a is 1 or more and is capped at 1.
    const double a = 1 - (cercle.rayon - d) / kFonduAnneau;
    auto& anneau = **anneauRencontre_;
    anneau.visible = a > 0;
    if (!anneau.visible) return;
    anneau.alpha = static_cast<float>(std::min(a, 1.0));
    // The ring pulses around radius + 40, shrunk by ten times |sinRapide(temps / 200)|, and keeps
    // the same divisor of 200 as at creation.
    const auto echelle =
        static_cast<float>((cercle.rayon + 40 - std::abs(Mathematiques::sinRapide(temps / 200)) * 10) / 200);
    anneau.scale3d.set(echelle, echelle, 1);
  });
}

}  // namespace lks
