#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/container.hpp"
#include "platform/scene/text.hpp"

namespace lks {

class CameraTRK;

// A number that rises from a point of the world and fades: damage, healing. Its colour tells the
// kind; the local player's own physical damage has a colour of its own.
class ClipChiffre : public scene::Container {
 public:
  static constexpr int TYPE_DEGAT_JOUEUR = -1;
  static constexpr int TYPE_SOIN = 0;
  static constexpr int TYPE_PHYSIQUE = 1;
  static constexpr double DUREE_APPARITION = 1500;
  static constexpr double DUREE_DISPARITION = 300;

  // `alea` gives values in [0, 1) for the strength and the height of the rise.
  ClipChiffre(int valeur, int type, double posX, double posY, bool droite, double maintenant,
              const std::function<double()>& alea);

  // One frame; false once it has vanished.
  bool boucle(double temps, const CameraTRK& camera);

  // The colour of a type: its numbers' fill, and the flash of its hits.
  static std::uint32_t couleur(int type);
  // The number's style of a type, made once.
  static const scene::TextStyle& style(int type);

  const double posX, posY;
  const int type;
  double decalageX = 0, decalageY = 0;
  scene::Text* texte = nullptr;

 private:
  double depart_;
};

}  // namespace lks
