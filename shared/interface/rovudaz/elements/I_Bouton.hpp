#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/interface/rovudaz/I_Element.hpp"

namespace lks {

// A push button with an optional label and icon. A disabled button takes no clicks at all.
class I_Bouton : public I_Element {
 public:
  explicit I_Bouton(std::optional<std::string_view> texte = std::nullopt, ActionClique clique = nullptr);

  dom::Node bouton;
  dom::Node champ;  // the label, made by the first defTexte
  bool estActif = true;
  bool estEnfonce = false;
  bool modeLaisserEnfoncer = false;
  ActionClique fonctionClique;

  void defTexte(std::string_view texte);
  I_Bouton& ajouterIcone(ElementOuNoeud icone);
  I_Bouton& desactiver(bool oui = true);
  // The selected tab of a row of category buttons is shown pressed and disabled.
  void laisserEnfoncer(bool oui = true);
  // Adds one more action; all run in the order added, each with the click sound.
  I_Bouton& defClique(ActionClique fonction);
  dom::Node recupChamp() const { return champ; }
};

}  // namespace lks
