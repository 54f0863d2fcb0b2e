#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lks {

class ChaineOctet;

// What mobiles and flat decorations share in their records: light layer, wind, mirror, rotation,
// tint and a looping sound.
struct InfoCommuneElement {
  // lumiere: 0 an ordinary element, 1 drawn into the light buffers, 2 held in the global light layers.
  static constexpr std::uint8_t LUMIERE_BUFFER = 1;
  // typeVent: 1 sways like a bush, 2 breathes like a canopy.
  static constexpr std::uint8_t VENT_BUISSON = 1;
  static constexpr std::uint8_t VENT_CANOPEE = 2;

  std::uint8_t lumiere = 0;
  std::uint8_t typeVent = 0;
  bool symetrie = false;
  double rotation = 0;  // radians
  // Unset leaves the element's own colours; a tint of 0 paints it black.
  std::optional<std::uint32_t> teinture;
  double alpha = 1;
  std::optional<std::string> sonBoucle;
  double volumeSon = 1;

  void deserialisation(ChaineOctet& msg);
};

}  // namespace lks
