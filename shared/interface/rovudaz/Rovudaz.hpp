#pragma once

#include <string_view>

#include "platform/dom/node.hpp"
#include "shared/interface/rovudaz/I_Style.hpp"

namespace lks {

// The widget set's shared pieces.
class Rovudaz {
 public:
  static I_Style styleParDefaut;
  // Off: the node lets the mouse through to what lies beneath and its text cannot be selected.
  static void activerSouris(dom::Node noeud, bool oui);
  // The style sheet's pictures and the "police-nom" font are on the game's web host: given its
  // "ressources/" folder and the game data folder, their addresses go to the document root.
  static void definirAdressesRessources(std::string_view dossierRessources, std::string_view dossierDonnees);
  static constexpr const char* POLICE_NOM = "police-nom";
};

}  // namespace lks
