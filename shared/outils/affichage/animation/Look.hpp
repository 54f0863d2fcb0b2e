#pragma once

#include <map>
#include <string>
#include <vector>

#include "shared/outils/affichage/animation/ElementLook.hpp"

namespace lks {

class ChaineOctet;

// A character's body: the pieces shown in each named slot of its clip, in record order.
class Look {
 public:
  Look() = default;
  // Reads the record: per slot its name, then each piece's code and point.
  explicit Look(ChaineOctet& donnees);

  std::map<std::string, std::vector<MorceauLook>> indexMorceauParEmplacement;
};

}  // namespace lks
