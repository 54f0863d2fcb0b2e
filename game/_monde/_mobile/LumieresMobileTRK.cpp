/*
 * Builds and updates the sprites that follow a mobile: a flat shadow, a two-part light (one sprite
 * flat on the ground and one upright sprite at the mobile's screen position) and a ground aura.
 * The Detachable holders own the sprites. attacher and detacher put the shadow and light on the
 * world's layers and take them off, while afficherAura attaches the aura itself. placer sets the
 * positions each frame and eases the aura's alpha and rotation. boucle animates the aura's growth
 * and the light's flicker or pulse from the time it is given.
 */
#include "game/_monde/_mobile/LumieresMobileTRK.hpp"

#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/CoucherAuSol.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "shared/outils/Mathematiques.hpp"
#include "shared/outils/affichage/animation/Mouvement.hpp"

namespace lks {
namespace {

constexpr float kPivotOmbreX = 64, kPivotOmbreY = 15;
// afficherOmbre divides the radius by this, so a rayon of 62 gives an x scale of 0.5.
constexpr double kLargeurImageOmbre = 124;
// A rayon of 50 gives the ground light a scale of 0.5.
constexpr double kRayonImageLumiere = 100;
// A rayon of 400 makes the aura grow to scale 2.
constexpr double kRayonImageAura = 200;
constexpr double kPhaseMaxLumiere = 10000;
// Fraction of the remaining gap to ALPHA_AURA closed per placer call: from 0 the alpha is 0.07,
// then 0.133.
constexpr double kApprocheAlphaAura = 0.1;
constexpr float kRotationAura = 0.001F;
// The only two values of typeEffetLumiere that boucle animates; any other effect keeps fixed
// scales.
constexpr std::uint8_t kFlamme = 1;
constexpr std::uint8_t kPulsation = 2;

// A centred picture lying flat on the ground.
std::unique_ptr<scene::Sprite3d> spriteAuSol(std::shared_ptr<scene::Texture> texture) {
  auto sprite = std::make_unique<scene::Sprite3d>(std::move(texture));
  sprite->anchor.set(0.5F, 0.5F);
  coucherAuSol(*sprite);
  return sprite;
}

// The ground's y becomes the sprite's z, and the sprite's y is left as it was.
void placerAuSol(scene::Sprite3d& sprite, const scene::Point& sol) {
  sprite.position3d.x = sol.x;
  sprite.position3d.z = sol.y;
}

void echelleUniforme(scene::Sprite3d& sprite, double echelle) {
  const auto e = static_cast<float>(echelle);
  sprite.scale3d.set(e, e, e);
}

}  // namespace

// The uint8_t is promoted to int, so shape 3 gives "fx/lum3.png" rather than a raw character.
std::string LumieresMobileTRK::imageLumiere(std::uint8_t forme) { return "fx/lum" + std::to_string(forme) + ".png"; }

// Returns early for a zero radius or an existing shadow, so a later call with another radius does
// not resize it. Only x is scaled. The sprite stays off the layers until attacher.
void LumieresMobileTRK::afficherOmbre(std::uint16_t rayon) {
  if (rayon == 0 || clipOmbre.get()) return;
  auto ombre = std::make_unique<scene::Sprite3d>(LKSTrek::recupTextureRessource("ombre"));
  ombre->pivot.set(kPivotOmbreX, kPivotOmbreY);
  coucherAuSol(*ombre);
  echelleOmbre = rayon / kLargeurImageOmbre;
  ombre->scale3d.x = static_cast<float>(echelleOmbre);
  clipOmbre = Detachable<scene::Sprite3d>(std::move(ombre));
}

// Any previous light is dropped first, so there is at most one. Both sprites share the texture,
// tint and alpha. rayon 150 with ratio 1.5 scales the ground part to 1.5 and the upright part to
// 2.25.
void LumieresMobileTRK::ajouterLumiere(std::uint32_t couleur, std::uint16_t rayon, double alpha, std::uint8_t effet,
                                       std::uint8_t forme, double ratio) {
  supprimerLumiere();
  typeEffetLumiere = effet;
  echelleLumiere = rayon / kRayonImageLumiere;
  ratioLumiere = ratio;
  lumiereAlea = hasard() * kPhaseMaxLumiere;
  const auto texture = LKSTrek::recupTextureDistante(imageLumiere(forme));
  auto sol = spriteAuSol(texture);
  echelleUniforme(*sol, echelleLumiere);
  auto debout = std::make_unique<scene::Sprite>(texture);
  debout->anchor.set(0.5F, 0.5F);
  const auto echelleDebout = static_cast<float>(echelleLumiere * ratio);
  debout->scale.set(echelleDebout, echelleDebout);
  for (scene::Sprite* partie : {static_cast<scene::Sprite*>(sol.get()), debout.get()}) {
    partie->tint = couleur;
    partie->alpha = static_cast<float>(alpha);
  }
  lumiereClipSol = Detachable<scene::Sprite3d>(std::move(sol));
  lumiereClipMobile = Detachable<scene::Sprite>(std::move(debout));
}

void LumieresMobileTRK::supprimerLumiere() {
  lumiereClipSol = Detachable<scene::Sprite3d>(nullptr);
  lumiereClipMobile = Detachable<scene::Sprite>(nullptr);
}

// The old aura's alpha and radius are read before it is released, so replacing a rayon 200 aura
// with a rayon 400 one grows from scale 1 to 2. A zero rayon removes the aura but records 0, so
// the next one starts from scale 0 and alpha 0.
void LumieresMobileTRK::afficherAura(MondeTRK& monde, std::uint8_t type, std::uint16_t rayon, std::uint32_t couleur,
                                     const scene::Point& sol, double temps) {
  const bool avait = clipAura.get() != nullptr;
  const float alphaPrecedent = avait ? clipAura->alpha : 0;
  const double rayonPrecedent = avait ? auraDernierRayon : 0;
  clipAura = Detachable<scene::Sprite3d>(nullptr);
  auraDernierRayon = rayon;
  if (rayon == 0) return;
  auto aura = spriteAuSol(LKSTrek::recupTextureDistante("interface/zone/z" + std::to_string(type) + ".png"));
  aura->tint = couleur;
  aura->blendMode = scene::BlendMode::Add;
  // A new aura fades in; one that replaces another goes on from where that one was.
  aura->alpha = alphaPrecedent;
  departAura_ = temps;
  echelleDepartAura_ = rayonPrecedent / kRayonImageAura;
  echelleFinAura_ = rayon / kRayonImageAura;
  echelleUniforme(*aura, echelleDepartAura_);
  placerAuSol(*aura, sol);
  clipAura = Detachable<scene::Sprite3d>(std::move(aura));
  // detacher leaves the aura on this layer.
  clipAura.attacher(monde.coucheSol());
}

void LumieresMobileTRK::attacher(MondeTRK& monde) {
  if (clipOmbre.get()) clipOmbre.attacher(monde.coucheOmbre());
  if (lumiereClipSol.get()) lumiereClipSol.attacher(monde.coucheLumSol());
  if (lumiereClipMobile.get()) lumiereClipMobile.attacher(monde.coucheLumMobileDynamique());
}

void LumieresMobileTRK::detacher() {
  clipOmbre.detacher();
  lumiereClipSol.detacher();
  lumiereClipMobile.detacher();
}

void LumieresMobileTRK::retirer() {
  clipOmbre = Detachable<scene::Sprite3d>(nullptr);
  supprimerLumiere();
  clipAura = Detachable<scene::Sprite3d>(nullptr);
}

// The aura's fade and spin advance once per call, so they follow the rate of calls, not the
// elapsed time.
void LumieresMobileTRK::placer(const scene::Point& sol, const std::optional<scene::Point>& ecran) {
  for (scene::Sprite3d* partie : {clipOmbre.get(), lumiereClipSol.get(), clipAura.get()}) {
    if (partie) placerAuSol(*partie, sol);
  }
  if (ecran && lumiereClipMobile.get()) lumiereClipMobile->position = *ecran;
  if (scene::Sprite3d* aura = clipAura.get()) {
    aura->alpha += static_cast<float>((ALPHA_AURA - aura->alpha) * kApprocheAlphaAura);
    aura->rotation += kRotationAura;
  }
}

void LumieresMobileTRK::boucle(double temps, double echelleDistance) {
  // Past DUREE_CROISSANCE_AURA after departAura_, the aura's scale is no longer updated.
  if (scene::Sprite3d* aura = clipAura.get(); aura && temps - departAura_ <= DUREE_CROISSANCE_AURA) {
    echelleUniforme(*aura, Mouvement::easeOutExpo(temps - departAura_, echelleDepartAura_,
                                                  echelleFinAura_ - echelleDepartAura_, DUREE_CROISSANCE_AURA));
  }
  scene::Sprite* debout = lumiereClipMobile.get();
  if (!debout) return;
  const double base = echelleLumiere * echelleDistance * ratioLumiere;
  double r = 0, sol = echelleLumiere, haut = base;
  if (typeEffetLumiere == kFlamme) {
    // Three slow waves with unrelated periods, multiplied and scaled by 0.1, give an offset of
    // about ±0.1 that rarely repeats.
    const double s = temps * 0.4 + lumiereAlea;
    r = Mathematiques::cosRapide(s / 37) * Mathematiques::sinRapide(s / 71) * Mathematiques::cosRapide(s / 97) * 0.1;
    sol = echelleLumiere + r;
    haut = base + r * echelleDistance;
  } else if (typeEffetLumiere == kPulsation) {
    // A single cosine of amplitude 0.2, added to both parts without echelleDistance.
    r = Mathematiques::cosRapide((temps + lumiereAlea) / 2000) * 0.2;
    sol = echelleLumiere + r;
    haut = base + r;
  }
  debout->scale.set(static_cast<float>(haut), static_cast<float>(haut));
  if (lumiereClipSol.get()) echelleUniforme(*lumiereClipSol, sol);
}

void LumieresMobileTRK::defVisibiliteOmbre(bool visible) {
  if (clipOmbre.get()) clipOmbre->visible = visible;
}

}  // namespace lks
