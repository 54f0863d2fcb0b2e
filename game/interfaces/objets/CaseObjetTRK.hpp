#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/interfaces/objets/ObjetInventaireTRK.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"

namespace lks {

// A square cell showing one item's icon, centred, with a quantity badge in its bottom-right corner
// that shows exactly when the quantity is above 1.
class CaseObjetTRK : public I_Conteneur {
 public:
  using Styles = std::vector<std::pair<std::string, std::string>>;

  CaseObjetTRK(const ObjetInventaireTRK& objet, int taille);

  ObjetInventaireTRK objet;
  I_Image icone;
  I_Texte badge;

  void defQuantite(std::uint8_t quantite);
};

// Styles applied to a node while the pointer is over it, and those that undo them.
void effetSurvol(const dom::Node& noeud, CaseObjetTRK::Styles entree, CaseObjetTRK::Styles sortie);

}  // namespace lks
