#pragma once

#include <cstdint>

#include "platform/scene/node3d.hpp"
#include "platform/scene/sprite.hpp"

namespace lks {

// The area a skill is about to hit, flat on the ground: the zone settles in, a disc shows the time
// gone by, then the whole fades out turning.
class ClipZoneApercu : public scene::Container3d {
 public:
  static constexpr double DUREE_SANS_FIN = 10000;

  // A duration of 0 lasts DUREE_SANS_FIN and has no duration disc.
  ClipZoneApercu(std::uint16_t identifiant, std::uint8_t type, double x, double y, double rayon, double duree,
                 double maintenant);

  // One frame while active; false once its end date has passed.
  bool boucle(double temps, double delta);
  // One frame while ending; false once it has faded out.
  bool boucleFin();
  // It ends at the next frame.
  void terminer() { dateMortAuto = 0; }

  const std::uint16_t identifiant;
  const double echelle;
  const double dateDepart;
  double dateMortAuto;
  scene::Sprite* clipZone = nullptr;
  scene::Sprite* clipDuree = nullptr;

 private:
  double duree_;
};

}  // namespace lks
