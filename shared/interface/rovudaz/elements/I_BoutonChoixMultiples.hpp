#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "shared/interface/rovudaz/I_Element.hpp"

namespace lks {

// A drop-down list whose entries carry the caller's values, optionally under named groups.
class I_BoutonChoixMultiples : public I_Element {
 public:
  using Valeur = std::variant<long long, std::string>;
  using ActionChangement = std::function<void(std::optional<Valeur> valeur)>;
  // A group by its index or by its label.
  using Groupe = std::variant<int, std::string>;

  I_BoutonChoixMultiples();

  I_Element selecteurElm{"select"};
  dom::Node selecteur;
  std::vector<dom::Node> options;             // in order of addition
  std::map<int, Valeur> indexValeurs;         // entry index to the caller's value
  std::vector<dom::Node> groupesOptions;      // in order
  ActionChangement fonctionChangement;

  I_BoutonChoixMultiples& ajouterGroupe(std::string_view texte);
  // An unknown or absent group puts the entry at the top level; among groups sharing a label the
  // last one wins.
  I_BoutonChoixMultiples& ajouterOption(std::string_view texte, Valeur valeur,
                                        std::optional<Groupe> groupe = std::nullopt);
  I_BoutonChoixMultiples& etirer(double ratio = 1);
  void vider() override;
  I_BoutonChoixMultiples& defChangement(ActionChangement fonction);
  // A text selects the first entry showing it, a number the entry at that index; no match, no change.
  I_BoutonChoixMultiples& selectionner(std::variant<int, std::string> labelOuIndex, bool declencherChangement = false);
  I_BoutonChoixMultiples& selectionnerParValeur(const Valeur& valeur, bool declencherChangement = false);
  void changementChoix();

 private:
  void selectionnerIndex(std::size_t index, bool declencherChangement);
};

}  // namespace lks
