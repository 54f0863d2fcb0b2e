#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shared/outils/affichage/ShaderZelk.hpp"

namespace lks {

namespace scene {
class Container;
class Sprite;
class Texture;
}  // namespace scene

// The camouflage shimmer on a character's creature: two layers of a mask scrolling at different speeds,
// fixed to the body, and small coloured particles popping up over it.
class ShaderCamouflage : public ShaderZelk {
 public:
  static constexpr double VITESSE_DEFILEMENT_HORIZONTAL_1 = 0.01;  // pixels per ms
  static constexpr double VITESSE_DEFILEMENT_VERTICAL_1 = 0.035;
  static constexpr double VITESSE_DEFILEMENT_HORIZONTAL_2 = 0.015;
  static constexpr double VITESSE_DEFILEMENT_VERTICAL_2 = 0.04;
  static constexpr std::array<std::uint32_t, 7> COULEURS_POSSIBLES_PARTICULES = {
      0xBFFFD8, 0xFFFF7F, 0xFFCC7F, 0xBFBFFF, 0xFFCCCC, 0x7FF2FF, 0xBFFFA5};
  static constexpr double ECHELLE_MINIMALE = 0.5;
  static constexpr double ECHELLE_MAXIMALE = 1.5;
  static constexpr double DUREE_ENTRE_APPARITION_PARTICULES = 200;
  static constexpr double DUREE_APPARITION = 100;
  static constexpr double DUREE_DISPARITION = 1000;

  struct Textures {
    std::shared_ptr<scene::Texture> masque;     // "masque-camouflage", made to repeat
    std::shared_ptr<scene::Texture> particule;  // "particule-camouflage"
  };

  // `cible` is the character (particles are added to it), `creature` its clip (whose bounds the mask
  // and particles follow); both must outlive the filter. `dateDebut` is on the high-resolution clock.
  // `aleatoire` gives numbers in [0, 1).
  ShaderCamouflage(std::optional<std::string> fragment, Textures textures, scene::Container& cible,
                   scene::Container& creature, std::uint32_t couleur, double dateDebut,
                   std::function<double()> aleatoire);
  ~ShaderCamouflage() override;

  // Destroys every particle at once (when the effect ends).
  void viderParticules();

  struct Particule {
    scene::Sprite* sprite;
    double dateCreation;
    double echelleMaximale;
  };
  const std::deque<Particule>& particules() const { return particules_; }
  double dateProchaineParticule = 0;

 private:
  void avantApplication(const scene::FilterInput& entree) override;
  void boucleParticules(double temps);
  static void animerParticule(Particule& particule, double temps);
  static bool estTerminee(const Particule& particule, double temps);

  Textures textures_;
  scene::Container& cible_;
  scene::Container& creature_;
  double dateDebut_;
  std::function<double()> aleatoire_;
  std::deque<Particule> particules_;
  scene::UniformValue& decalageMasque1_;
  scene::UniformValue& decalageMasque2_;
  scene::UniformValue& echelleMasque1_;
  scene::UniformValue& echelleMasque2_;
};

}  // namespace lks
