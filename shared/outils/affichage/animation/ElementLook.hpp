#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lks {

class ChaineOctet;

// One picture of a look or of a piece of equipment: the picture "equipement/" + code + "/" + nom +
// ".png", whose point (x, y) is placed on the origin of the slot named `nom`.
struct MorceauLook {
  std::string nom;
  std::uint16_t code = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int8_t ordre = 0;

  bool operator==(const MorceauLook&) const = default;
};

// A piece of equipment or clothing shown in a character's slots: pieces that all share its identifier.
class ElementLook {
 public:
  ElementLook() = default;
  // Reads the record: identifier, order, then each piece's slot, point and order.
  explicit ElementLook(ChaineOctet& donnees);

  std::uint16_t identifiant = 0;
  std::int8_t ordre = 0;
  std::vector<MorceauLook> listeMorceaux;

  bool operator==(const ElementLook&) const = default;
};

}  // namespace lks
