/*
 * Builds a check box as a frame (fondCroix) followed by an optional label span; cocher swaps which
 * of two prebuilt marks sits in the frame, and a click toggles through cocher with the callback
 * notified.
 */
#include "shared/interface/rovudaz/elements/I_BoutonEtat.hpp"

#include "shared/interface/rovudaz/Rovudaz.hpp"

namespace lks {

I_BoutonEtat::I_BoutonEtat(std::optional<std::string_view> texte, ActionEtat clique)
    : fonctionClique(std::move(clique)) {
  ajouterCSS("I_BoutonEtat");
  defCSS("display", "flex");
  defCSS("flex-direction", "row");
  nePasEcraser();
  defCSS("cursor", "pointer");

  fondCroix = dom::Node::create("div");
  fondCroix.addClass("cadre-croix");
  elementHTML.append(fondCroix);
  if (texte) {
    champ = dom::Node::create("span");
    champ.addClass("texte");
    // The label takes spare width but keeps at least 2em.
    champ.setStyle("flex-grow", "10");
    champ.setStyle("min-width", "2em");
    Rovudaz::activerSouris(champ, false);
    champ.setText(*texte);
    elementHTML.append(champ);
  }

  croix = dom::Node::create("div");
  croix.addClass("croix");
  croix.setText("✔");
  croix.setStyle("color", "green");
  croixoff = dom::Node::create("div");
  croixoff.addClass("croixoff");

  // A user click always notifies fonctionClique; code calling cocher does so only with declencher.
  rendreCliquable([this](dom::Event&) { cocher(!estCoche, true); });
}

I_BoutonEtat& I_BoutonEtat::cocher(bool oui, bool declencher) {
  estCoche = oui;
  // The frame is emptied first so it never holds both marks.
  fondCroix.removeChildren();
  fondCroix.append(oui ? croix : croixoff);
  if (declencher && fonctionClique) fonctionClique(oui);
  return *this;
}

void I_BoutonEtat::defFonctionClique(ActionEtat clique) { fonctionClique = std::move(clique); }

void I_BoutonEtat::ajouterIcone(ElementOuNoeud icone) {
  dom::Node noeud = icone.noeud();
  noeud.setStyle("margin-left", "0.2em");
  elementHTML.insertBefore(noeud, champ);
  alignementEnfants("center");
}

}  // namespace lks
