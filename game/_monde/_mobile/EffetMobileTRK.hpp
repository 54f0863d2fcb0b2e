#pragma once

#include <cstdint>
#include <vector>

namespace lks {

class AplatMobileTRK;
class MobileTRK;
struct InfoFXBoucle;

namespace scene {
class Sprite;
}

// The loop effects a mobile shows that are not animation clips: the camouflage shimmer and the
// ingredient finder, which marks the cooking ingredient nearest to the local player.
class EffetMobileTRK {
 public:
  static constexpr std::int16_t CAMOUFLAGE = -1;
  static constexpr std::int16_t CHERCHEUR_INGREDIENT = -2;
  static constexpr double DISTANCE_CARRE_INGREDIENT = 40000;  // 200 units
  static constexpr std::uint8_t TYPE_INGREDIENT_MIN = 100;
  static constexpr std::uint8_t TYPE_INGREDIENT_MAX = 102;

  explicit EffetMobileTRK(MobileTRK& mobile) : mobile_(mobile) {}

  // Gives a new loop effect its update and end action when this helper draws it.
  void lancementEffet(InfoFXBoucle& info);

  // The cooking ingredients of the world, as their records arrive; a destroyed one leaves the list.
  static inline std::vector<MobileTRK*> listeIngredient;
  static bool estIngredient(std::uint8_t typeMobile) {
    return typeMobile >= TYPE_INGREDIENT_MIN && typeMobile <= TYPE_INGREDIENT_MAX;
  }
  static void retirerIngredient(const MobileTRK& mobile);

  // The ingredient the finder marks now, or none.
  MobileTRK* ingredientMarque = nullptr;
  // On an ingredient: its marker and its ground circle, made the first time it is the nearest.
  scene::Sprite* marqueur = nullptr;
  AplatMobileTRK* marqueurSol = nullptr;

 private:
  void chercherIngredient(double delta);
  void afficherMarqueur(bool oui);

  MobileTRK& mobile_;
};

}  // namespace lks
