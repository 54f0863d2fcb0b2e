#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/geometry.hpp"
#include "shared/outils/affichage/ShaderZelk.hpp"

namespace lks {

namespace scene {
class Texture;
}

// The fading hole that lets the player see through a decoration standing in front of them. The world
// object drives the fade each frame; the hole follows the player's character on screen.
class ShaderTransparencePicto : public ShaderZelk {
 public:
  static constexpr double DUREE_FONDU = 350;
  static constexpr double DECALAGE_VERTICAL = -40;
  static constexpr double FACTEUR_CUBIQUE_FONDU = -2 / (DUREE_FONDU * DUREE_FONDU * DUREE_FONDU);
  static constexpr double FACTEUR_QUADRATIQUE_FONDU = 3 / (DUREE_FONDU * DUREE_FONDU);
  static constexpr const char* CHEMIN_MASQUE = "fx/transparence_picto/masque.png";  // in the data folder

  // The player's character's position on screen, when it exists.
  using PositionJoueur = std::function<std::optional<scene::Point>()>;

  ShaderTransparencePicto(std::optional<std::string> fragment, std::shared_ptr<scene::Texture> masque,
                          PositionJoueur positionJoueurEcran);

  double xPositionTrouEcran = 0;
  double yPositionTrouEcran = 0;
  bool fonduApparition = false;
  double dateFin = std::numeric_limits<double>::denorm_min();

  // Turns the fade the other way; a fade reversed half-way goes back from the level it had reached.
  void debuterFondu(double temps, bool apparition);
  void defPositionTrouEcran(double x, double y);
  // Sets the progression for `temps`; a finished fade-out asks for the filter's destruction.
  void boucle(double temps);
  float progression() const { return std::get<float>(progression_); }

 private:
  void avantApplication(const scene::FilterInput& entree) override;

  std::shared_ptr<scene::Texture> masque_;
  PositionJoueur positionJoueurEcran_;
  scene::UniformValue& progression_;
  scene::UniformValue& decalageMasque_;
  scene::UniformValue& echelleMasque_;
};

}  // namespace lks
