/*
 * Wraps a select element: options and optgroups are kept in vectors in the order added, and
 * indexValeurs maps each option's position to the caller's value. Selection by index, label or
 * value sets the selected flag on exactly one option, and changementChoix reads the first selected
 * option back into a value for fonctionChangement, both on a user change and when a selection asks
 * to notify.
 */
#include "shared/interface/rovudaz/elements/I_BoutonChoixMultiples.hpp"

#include <algorithm>

namespace lks {

I_BoutonChoixMultiples::I_BoutonChoixMultiples() : selecteur(selecteurElm.elementHTML) {
  defCSS("display", "flex");
  defCSS("flex-shrink", "1");
  selecteurElm.ajouterCSS("I_BoutonChoixMultiples");
  selecteurElm.defCSS("display", "flex");
  selecteurElm.nePasEcraser();
  selecteurElm.defLargeur("100%");
  selecteurElm.activerSouris(true);
  appendChild(selecteurElm);
  // Every click on the list plays the click sound.
  rendreCliquable([](dom::Event&) {});
  // User changes and selections made with declencherChangement go through the same path.
  ecouter(selecteur, "change", [this](dom::Event&) { changementChoix(); });
}

I_BoutonChoixMultiples& I_BoutonChoixMultiples::ajouterGroupe(std::string_view texte) {
  dom::Node groupe = dom::Node::create("optgroup");
  groupe.setAttribute("label", texte);
  selecteur.append(groupe);
  groupesOptions.push_back(groupe);
  return *this;
}

I_BoutonChoixMultiples& I_BoutonChoixMultiples::ajouterOption(std::string_view texte, Valeur valeur,
                                                              std::optional<Groupe> groupe) {
  dom::Node option = dom::Node::create("option");
  option.setText(texte);
  // The key is the option's position before it is appended, so keys run 0, 1, 2 in step with the
  // options vector.
  indexValeurs[static_cast<int>(options.size())] = std::move(valeur);
  options.push_back(option);

  dom::Node parent = selecteur;
  if (groupe) {
    if (const int* index = std::get_if<int>(&*groupe)) {
      // An index out of range leaves the option at the top level.
      if (*index >= 0 && *index < static_cast<int>(groupesOptions.size())) parent = groupesOptions[*index];
    } else {
      const auto& label = std::get<std::string>(*groupe);
      for (const auto& candidat : groupesOptions) {
        // No break: with two groups labelled "A", the option goes under the second.
        if (candidat.attribute("label") == label) parent = candidat;
      }
    }
  }
  parent.append(option);
  return *this;
}

I_BoutonChoixMultiples& I_BoutonChoixMultiples::etirer(double ratio) {
  I_Element::etirer(ratio);
  selecteurElm.etirer(ratio);
  return *this;
}

void I_BoutonChoixMultiples::vider() {
  // Removing the select's children drops groups and their options at once; clearing the containers
  // restarts indexes at 0 for the next additions.
  selecteur.removeChildren();
  options.clear();
  indexValeurs.clear();
  groupesOptions.clear();
}

I_BoutonChoixMultiples& I_BoutonChoixMultiples::defChangement(ActionChangement fonction) {
  fonctionChangement = std::move(fonction);
  return *this;
}

I_BoutonChoixMultiples& I_BoutonChoixMultiples::selectionner(std::variant<int, std::string> labelOuIndex,
                                                             bool declencherChangement) {
  if (const int* index = std::get_if<int>(&labelOuIndex)) {
    if (*index >= 0 && *index < static_cast<int>(options.size())) selectionnerIndex(*index, declencherChangement);
    return *this;
  }
  const auto& label = std::get<std::string>(labelOuIndex);
  // Matches the option's shown text exactly, taking the first one from the top.
  const auto it = std::find_if(options.begin(), options.end(), [&](const dom::Node& o) { return o.text() == label; });
  if (it != options.end()) selectionnerIndex(it - options.begin(), declencherChangement);
  return *this;
}

I_BoutonChoixMultiples& I_BoutonChoixMultiples::selectionnerParValeur(const Valeur& valeur, bool declencherChangement) {
  // The map is ordered by index: the first match has the lowest one.
  for (const auto& [index, enregistree] : indexValeurs) {
    if (enregistree == valeur) {
      selectionnerIndex(index, declencherChangement);
      break;
    }
  }
  return *this;
}

void I_BoutonChoixMultiples::selectionnerIndex(std::size_t index, bool declencherChangement) {
  // Every other option is unselected, so at most one carries the flag.
  for (std::size_t i = 0; i < options.size(); ++i) options[i].setFlag("selected", i == index);
  if (declencherChangement) changementChoix();
}

void I_BoutonChoixMultiples::changementChoix() {
  // Without a callback nothing is read.
  if (!fonctionChangement) return;
  const auto it = std::find_if(options.begin(), options.end(), [](const dom::Node& o) { return o.getFlag("selected"); });
  // With no option selected the callback gets nullopt.
  if (it == options.end()) {
    fonctionChangement(std::nullopt);
    return;
  }
  const auto valeur = indexValeurs.find(static_cast<int>(it - options.begin()));
  fonctionChangement(valeur == indexValeurs.end() ? std::nullopt : std::optional<Valeur>(valeur->second));
}

}  // namespace lks
