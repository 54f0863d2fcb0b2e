/*
 * Builds a skill's area preview lying on the ground out of additive pictures. There is a zone
 * picture, plus a duration disc when the duration is positive. `boucle` eases the zone toward its
 * target alpha, rotation and scale, and grows the disc with the fraction of time gone by.
 * `boucleFin` fades and turns the whole container instead. `terminer` sets the end date to 0, so
 * the next `boucle` returns false.
 */
#include "game/_monde/effets/ClipZoneApercu.hpp"

#include <algorithm>
#include <numbers>
#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/CoucherAuSol.hpp"

namespace lks {
namespace {

// The zone pictures' radius at scale 1. A radius of 97 gives a scale of 0.5.
constexpr double kRayonImage = 194;
constexpr double kAlphaZone = 0.7;
constexpr double kTourFin = std::numbers::pi / 10;

// Centred, so that scaling and turning happen around the zone's middle. Additive blending
// brightens what lies beneath.
std::unique_ptr<scene::Sprite> imageAdditive(const std::string& lien) {
  auto sprite = std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante(lien));
  sprite->anchor.set(0.5F, 0.5F);
  sprite->blendMode = scene::BlendMode::Add;
  return sprite;
}

void echelleUniforme(scene::Sprite& sprite, double echelle) {
  sprite.scale.set(static_cast<float>(echelle), static_cast<float>(echelle));
}

}  // namespace

ClipZoneApercu::ClipZoneApercu(std::uint16_t id, std::uint8_t type, double x, double y, double rayon, double duree,
                               double maintenant)
    : identifiant(id),
      echelle(rayon / kRayonImage),
      dateDepart(maintenant),
      dateMortAuto(maintenant + (duree > 0 ? duree : DUREE_SANS_FIN)),
      duree_(duree) {
  // Laid flat first; world x goes on X and world y on Z, at height 0.
  coucherAuSol(*this);
  position3d.set(static_cast<float>(x), 0, static_cast<float>(y));
  // The disc exists only for a positive duration and starts at scale 0. Types 1 and 2 tint it;
  // other types leave it untinted.
  if (duree > 0) {
    clipDuree = &addChild(imageAdditive("interface/zone/zi.png"));
    echelleUniforme(*clipDuree, 0);
    if (type == 1) clipDuree->tint = 0x00FFFF;
    if (type == 2) clipDuree->tint = 0xFF0000;
  }
  clipZone = &addChild(imageAdditive("interface/zone/z" + std::to_string(type) + ".png"));
  // The zone starts transparent, turned by pi/8 (positive for type 2, negative otherwise) and at
  // 80 % of its target scale, for `boucle` to ease out of.
  clipZone->alpha = 0;
  clipZone->rotation = static_cast<float>((type == 2 ? 1 : -1) * std::numbers::pi / 8);
  echelleUniforme(*clipZone, 0.8 * echelle);
}

bool ClipZoneApercu::boucle(double temps, double delta) {
  if (temps > dateMortAuto) return false;
  // Alpha closes 10 % of the gap on each call, not scaled by delta, so it goes 0, 0.07, 0.133.
  // Rotation and scale close 10 % times delta.
  clipZone->alpha += static_cast<float>((kAlphaZone - clipZone->alpha) * 0.1);
  clipZone->rotation -= static_cast<float>(clipZone->rotation * 0.1 * delta);
  echelleUniforme(*clipZone, clipZone->scale.x + (echelle - clipZone->scale.x) * 0.1 * delta);
  if (clipDuree) {
    // `duree_` is positive whenever the disc exists, so this never divides by zero. p is capped at
    // 1, and the disc's alpha goes from 0.2 to 0.7.
    const double p = std::min((temps - dateDepart) / duree_, 1.0);
    clipDuree->alpha = static_cast<float>(0.2 + 0.5 * p);
    echelleUniforme(*clipDuree, echelle * p);
  }
  return true;
}

bool ClipZoneApercu::boucleFin() {
  // Alpha is multiplied by 0.9 on each call. From 1, it first falls below 0.01 on the 44th call,
  // which ends the fade.
  alpha *= 0.9F;
  rotation += static_cast<float>((kTourFin - rotation) * 0.1);
  // The zone keeps growing slightly, toward 0.05 beyond its scale. The disc copies the zone's
  // scale so the two stay together.
  echelleUniforme(*clipZone, clipZone->scale.x + (echelle + 0.05 - clipZone->scale.x) * 0.1);
  if (clipDuree) clipDuree->scale = clipZone->scale;
  return alpha >= 0.01F;
}

}  // namespace lks
