#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "game/_lksTrek/LKSTrek.hpp"
#include "shared/outils/affichage/animation/ElementLook.hpp"

namespace lks {

class ChaineOctet;

// A clip of the start-up data with its cache code (empty: not cached).
struct ClipDemarrageTRK {
  std::string code;
  std::unique_ptr<ClipAnim> clip;
};

// The start-up data's section as read, before any index takes it: animations by number, effects,
// creatures, sounds and clothing by identifier.
struct DonneesDemarrageTRK {
  std::map<int, std::string> animations;
  std::map<int, std::pair<ClipDemarrageTRK, InfoFX>> effets;
  std::map<int, ClipDemarrageTRK> monstres;
  std::map<int, std::string> sons;
  std::map<int, ElementLook> vetements;

  // Reads the whole inflated section; a clip record that cannot be used gives an empty clip in its
  // entry, a section that stops short throws.
  static DonneesDemarrageTRK lire(ChaineOctet& donnees);
};

}  // namespace lks
