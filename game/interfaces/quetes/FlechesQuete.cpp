/*
 * Defines the two quest arrows. The screen arrow eases each frame toward a point on a circle
 * around the screen's centre, clamped to the screen, and turns to the direction given; the ground
 * arrow lays an effect clip flat in the world, is placed at world coordinates and has its clip
 * stepped by its owner.
 */
#include "game/interfaces/quetes/FlechesQuete.hpp"

#include <algorithm>
#include <cmath>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/CoucherAuSol.hpp"

namespace lks {

FlecheEcran::FlecheEcran() : scene::Sprite(LKSTrek::recupTextureDistante("interface/fleche.png")) {
  // The anchor at the picture's right middle is the point that is placed and rotated about.
  anchor.set(1.0f, 0.5f);
  position.set(static_cast<float>(LKSTrek::DEMI_LARGEUR), static_cast<float>(LKSTrek::DEMI_HAUTEUR));
}

void FlecheEcran::suivre(double angle, double rayon, double delta) {
  // The radius may reach past the screen's corners; clamping pins the arrow to the nearest edge
  // instead.
  const double x = std::clamp(LKSTrek::DEMI_LARGEUR + rayon * std::cos(angle), 0.0, static_cast<double>(LKSTrek::LARGEUR));
  const double y = std::clamp(LKSTrek::DEMI_HAUTEUR + rayon * std::sin(angle), 0.0, static_cast<double>(LKSTrek::HAUTEUR));
  // With RAPPROCHEMENT 0.1, a delta of 2 closes 20 % of the gap; from a delta of 10 the part is
  // capped at 1 and the arrow lands on the point.
  const double part = std::min(1.0, RAPPROCHEMENT * delta);
  position.x += static_cast<float>((x - position.x) * part);
  position.y += static_cast<float>((y - position.y) * part);
  rotation = static_cast<float>(angle);
}

FlecheAplat::FlecheAplat() {
  coucherAuSol(*this);
  // The ground arrow keeps a plain pointer to its clip, which it owns as a child.
  clip_ = &addChild(LKSTrek::recupFX(CODE_FX));
}

FlecheAplat::~FlecheAplat() = default;

void FlecheAplat::placer(double x, double y) { position3d.set(static_cast<float>(x), 0, static_cast<float>(y)); }

void FlecheAplat::boucle(double temps) { clip_->boucle(temps); }

}  // namespace lks
