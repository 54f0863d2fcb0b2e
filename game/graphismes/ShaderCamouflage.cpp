/*
 * A camouflage filter that passes a colour and a repeated mask texture to its shader. The mask is
 * scrolled in two layers at their own speeds. Before each application, `avantApplication`
 * recomputes the mask's scale and offsets from the time and the creature's bounds. The per-frame
 * loop spawns tinted particles over the creature's bounds into the target container at a fixed
 * interval; each grows in and then shrinks out. Particles are removed from the target once they
 * end, or all at once when the filter is destroyed.
 */
#include "game/graphismes/ShaderCamouflage.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/sprite.hpp"
#include "platform/scene/texture.hpp"
#include "platform/system/clock.hpp"

namespace lks {

ShaderCamouflage::ShaderCamouflage(std::optional<std::string> fragment, Textures textures, scene::Container& cible,
                                   scene::Container& creature, std::uint32_t couleur, double dateDebut,
                                   std::function<double()> aleatoire)
    : ShaderZelk(std::move(fragment), "camouflage.frag"),
      textures_(std::move(textures)),
      cible_(cible),
      creature_(creature),
      dateDebut_(dateDebut),
      aleatoire_(std::move(aleatoire)),
      decalageMasque1_(uniform("decalageMasque1")),
      decalageMasque2_(uniform("decalageMasque2")),
      echelleMasque1_(uniform("echelleMasque1")),
      echelleMasque2_(uniform("echelleMasque2")) {
  padding = 0;
  autoFit = false;
  // Zeroed so that the mask uniforms hold defined values until the mask has a size.
  for (auto* valeur : {&decalageMasque1_, &decalageMasque2_, &echelleMasque1_, &echelleMasque2_}) {
    *valeur = scene::Vec2Uniform{0, 0};
  }
  // Splits 0xRRGGBB into channels from 0 to 1 with opaque alpha; 0xFF8000 gives (1, 0.502, 0, 1).
  const auto rgb = [couleur](int decalage) { return static_cast<float>((couleur >> decalage) & 0xFF) / 255.0F; };
  setUniform("couleur", scene::Vec4Uniform{rgb(16), rgb(8), rgb(0), 1});
  if (textures_.masque) {
    // Repeat wrapping lets offsets past the mask's edge tile the pattern.
    textures_.masque->base().setWrapMode(scene::WrapMode::Repeat);
    setUniform("masque", textures_.masque);
  }
  defBoucle([this](double temps, ShaderZelk&) { boucleParticules(temps); });
}

// The sprites are children of the target, not of the filter, so they must be detached here.
ShaderCamouflage::~ShaderCamouflage() { viderParticules(); }

void ShaderCamouflage::viderParticules() {
  for (const auto& particule : particules_) {
    if (particule.sprite->parent()) particule.sprite->parent()->removeChild(*particule.sprite);
  }
  particules_.clear();
}

void ShaderCamouflage::avantApplication(const scene::FilterInput& entree) {
  const float largeur = textures_.masque ? textures_.masque->width() : 0;
  const float hauteur = textures_.masque ? textures_.masque->height() : 0;
  // A mask without size would divide by zero below; the uniforms keep their last values.
  if (largeur <= 0 || hauteur <= 0) return;  // the mask has not arrived
  const double t = platform::nowMs() - dateDebut_;
  const scene::Rectangle bornes = creature_.getLocalBounds();
  // Texture size over mask size draws the mask at its pixel size: a 256-wide input over a 128-wide
  // mask gives 2. The second layer uses half that, so its pattern looks twice as large.
  const scene::Vec2Uniform echelle{entree.textureWidth / largeur, entree.textureHeight / hauteur};
  std::get<scene::Vec2Uniform>(echelleMasque1_) = echelle;
  std::get<scene::Vec2Uniform>(echelleMasque2_) = {echelle[0] / 2, echelle[1] / 2};
  const auto decalage = [&](double vitesseX, double vitesseY) {
    // time · speed / size, modulo 1, loops the scroll. Adding the bounds' origin, in mask units,
    // shifts the pattern with the creature.
    return scene::Vec2Uniform{static_cast<float>(std::fmod(t * vitesseX / largeur, 1.0) + bornes.x / largeur),
                              static_cast<float>(std::fmod(t * vitesseY / hauteur, 1.0) + bornes.y / hauteur)};
  };
  std::get<scene::Vec2Uniform>(decalageMasque1_) = decalage(VITESSE_DEFILEMENT_HORIZONTAL_1, VITESSE_DEFILEMENT_VERTICAL_1);
  std::get<scene::Vec2Uniform>(decalageMasque2_) = decalage(VITESSE_DEFILEMENT_HORIZONTAL_2, VITESSE_DEFILEMENT_VERTICAL_2);
}

void ShaderCamouflage::boucleParticules(double temps) {
  // Particles end in the order they were made, so the ended ones are at the front.
  for (auto& particule : particules_) animerParticule(particule, temps);
  // Creation times only grow and every particle has the same life, so the loop stops at the first
  // one still alive.
  while (!particules_.empty() && estTerminee(particules_.front(), temps)) {
    scene::Sprite* sprite = particules_.front().sprite;
    if (sprite->parent()) sprite->parent()->removeChild(*sprite);
    particules_.pop_front();
  }
  // At most one new particle per call.
  if (temps < dateProchaineParticule) return;
  const scene::Rectangle bornes = creature_.getLocalBounds();
  auto sprite = std::make_unique<scene::Sprite>(textures_.particule);
  sprite->anchor = {0.5F, 0.5F};
  // The index is capped so that a value of exactly 1 cannot pass the end of the colour list.
  const auto choix = static_cast<std::size_t>(aleatoire_() * COULEURS_POSSIBLES_PARTICULES.size());
  sprite->tint = COULEURS_POSSIBLES_PARTICULES[std::min(choix, COULEURS_POSSIBLES_PARTICULES.size() - 1)];
  sprite->position = {static_cast<float>(bornes.x + aleatoire_() * bornes.width),
                      static_cast<float>(bornes.y + aleatoire_() * bornes.height)};
  const double echelleMaximale = ECHELLE_MINIMALE + aleatoire_() * (ECHELLE_MAXIMALE - ECHELLE_MINIMALE);
  Particule particule{&cible_.addChild(std::move(sprite)), temps, echelleMaximale};
  // Animated once at creation, so it starts at zero scale and alpha instead of the sprite's
  // defaults.
  animerParticule(particule, temps);
  particules_.push_back(particule);
  dateProchaineParticule = temps + DUREE_ENTRE_APPARITION_PARTICULES;
}

bool ShaderCamouflage::estTerminee(const Particule& particule, double temps) {
  // Over once the elapsed time exceeds the appearance plus the disappearance time.
  return temps - particule.dateCreation - DUREE_APPARITION > DUREE_DISPARITION;
}

void ShaderCamouflage::animerParticule(Particule& particule, double temps) {
  const double ecoule = temps - particule.dateCreation;
  double niveau = 0;
  // The level rises linearly from 0 to 1, then falls back to 0. A creation date in the future is
  // held at 0.
  if (ecoule < DUREE_APPARITION) {
    niveau = std::max(ecoule, 0.0) / DUREE_APPARITION;
  } else {
    niveau = 1 - std::min((ecoule - DUREE_APPARITION) / DUREE_DISPARITION, 1.0);
  }
  particule.sprite->scale = {static_cast<float>(niveau * particule.echelleMaximale),
                             static_cast<float>(niveau * particule.echelleMaximale)};
  particule.sprite->alpha = static_cast<float>(niveau);
}

}  // namespace lks
