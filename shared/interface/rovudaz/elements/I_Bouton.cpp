/*
 * Builds a button element whose label span and icons are added on demand; click actions stack as
 * separate listeners, each gated by estActif, and disabling also cuts the button's mouse events.
 */
#include "shared/interface/rovudaz/elements/I_Bouton.hpp"

#include "shared/interface/rovudaz/Rovudaz.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {

I_Bouton::I_Bouton(std::optional<std::string_view> texte, ActionClique clique) : I_Element("button") {
  bouton = elementHTML;
  ajouterCSS("I_Bouton");
  defCSS("display", "flex");
  nePasEcraser();
  defCSS("cursor", "pointer");
  activerSouris(true);
  // Pressed only counts if the button is active when pressed; a handled click resets it.
  ecouter(bouton, "mousedown", [this](dom::Event&) { estEnfonce = estActif; });
  if (texte) defTexte(*texte);
  if (clique) defClique(std::move(clique));
}

void I_Bouton::defTexte(std::string_view texte) {
  if (!champ) {
    champ = dom::Node::create("span");
    champ.addClass("texte");
    // The label lets the mouse through so clicks land on the button itself.
    Rovudaz::activerSouris(champ, false);
    bouton.append(champ);
  }
  champ.setText(texte);
}

I_Bouton& I_Bouton::ajouterIcone(ElementOuNoeud icone) {
  dom::Node noeud = icone.noeud();
  noeud.setStyle("margin", "0.1em");
  noeud.setStyle("align-self", "center");
  bouton.prepend(noeud);
  alignementEnfants("center");
  return *this;
}

I_Bouton& I_Bouton::desactiver(bool oui) {
  estActif = !oui;
  activerSouris(!oui);
  bouton.setFlag("disabled", oui);
  defCSS("cursor", oui ? "default" : "pointer");
  return *this;
}

void I_Bouton::laisserEnfoncer(bool oui) {
  modeLaisserEnfoncer = oui;
  // Holding a button pressed also disables it, so it takes no clicks until released with false.
  desactiver(oui);
}

I_Bouton& I_Bouton::defClique(ActionClique fonction) {
  // Only the last action is kept in this field, while every listener added stays on the button.
  fonctionClique = fonction;
  ecouter(bouton, "click", [this, fonction = std::move(fonction)](dom::Event& evenement) {
    if (!estActif) return;
    estEnfonce = false;
    MoteurSon::jouerEffet("bouton1", 0.5);
    fonction(evenement);
  });
  return *this;
}

}  // namespace lks
