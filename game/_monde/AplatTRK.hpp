#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "game/_monde/InfoCommuneElement.hpp"
#include "platform/scene/node3d.hpp"

namespace lks {

class ChaineOctet;
class ClipAnim;
class SecteurMonde;

// A flat decoration: a picture lying on the ground, anchored at its centre, kept in its layer at the
// place its sorting index gives and never re-sorted.
class AplatTRK : public scene::Sprite3d {
 public:
  static constexpr std::uint8_t COUCHE_EAU = 1;
  static constexpr double HAUTEUR_EAU = -50;

  AplatTRK();
  ~AplatTRK() override;

  void deserialisation(ChaineOctet& msg);
  // A remote picture, placed when a position is given.
  void construction(std::string_view image, std::optional<scene::Point> position = std::nullopt);
  void majPosition(double x, double y);
  double x() const { return position3d.x; }
  double y() const { return position3d.z; }
  // Canopy breathing and tint; other decorations stay still.
  void boucle(double temps);
  // The canopy tint at a time for a canopy colour.
  static std::uint32_t teinteCanopee(double temps, std::uint32_t couleurCanopee);

  std::int32_t identifiantMobile = 0;
  std::uint16_t indexTriage = 0;
  std::unique_ptr<ClipAnim> clip;
  std::uint8_t couche = 0;
  InfoCommuneElement infoCommune;
  bool estVisible = false;
  bool aAfficher = false;
  SecteurMonde* secteur = nullptr;
  double ventAlea = 0;
  // A value in [0, 1) for the canopy's phase.
  static inline std::function<double()> alea;
};

}  // namespace lks
