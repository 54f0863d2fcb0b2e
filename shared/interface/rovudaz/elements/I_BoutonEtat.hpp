#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "shared/interface/rovudaz/I_Element.hpp"

namespace lks {

// A check box with an optional label; a click toggles it with the click sound.
class I_BoutonEtat : public I_Element {
 public:
  using ActionEtat = std::function<void(bool coche)>;

  explicit I_BoutonEtat(std::optional<std::string_view> texte = std::nullopt, ActionEtat clique = nullptr);

  bool estCoche = false;
  ActionEtat fonctionClique;
  dom::Node fondCroix;
  dom::Node croix;
  dom::Node croixoff;
  dom::Node champ;

  // Shows the ticked or the empty box; `declencher` also tells the callback.
  I_BoutonEtat& cocher(bool oui, bool declencher = false);
  void defFonctionClique(ActionEtat clique);
  void ajouterIcone(ElementOuNoeud icone);
  dom::Node recupChamp() const { return champ; }
};

}  // namespace lks
