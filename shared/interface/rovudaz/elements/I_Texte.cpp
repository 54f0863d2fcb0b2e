/*
 * A span whose content is set as plain text, as cleaned markup or through CSS. When editable, it
 * sends its text to a callback after DELAI_EDITION of quiet, or at once on Enter, and tracks one
 * pending timer so that timer can be cancelled.
 */
#include "shared/interface/rovudaz/elements/I_Texte.hpp"

#include "shared/interface/rovudaz/BalisageTexte.hpp"

namespace lks {

I_Texte::I_Texte(std::string_view texte) : I_Element("span"), champ(elementHTML) {
  ajouterCSS("I_Texte");
  defCSS("white-space", "pre-line");
  if (!texte.empty()) defTexte(texte);
}

// A pending timer would otherwise call back into a destroyed label.
I_Texte::~I_Texte() { annulerEdition(); }

I_Texte& I_Texte::defTexte(std::string_view chaine) {
  champ.setText(chaine);
  return *this;
}

I_Texte& I_Texte::defTexteHTML(std::string_view chaine) {
  champ.setString("innerHTML", nettoyerBalisage(chaine));
  appliquerStyles(champ);
  return *this;
}

// The cast keeps the chain typed as I_Texte after the base's defCSS.
I_Texte& I_Texte::defTaille(Longueur taille) { return static_cast<I_Texte&>(defCSS("font-size", taille.css())); }
I_Texte& I_Texte::defCouleur(CouleurHTML couleur) { return static_cast<I_Texte&>(defCSS("color", couleur.css())); }
I_Texte& I_Texte::defAlignement(std::string_view alignement) {
  return static_cast<I_Texte&>(defCSS("text-align", alignement));
}

I_Texte& I_Texte::multiligne(bool oui) {
  if (oui) {
    defCSS("white-space", "normal");
    // break-all lets long words split anywhere instead of overflowing.
    defCSS("word-break", "break-all");
  } else {
    defCSS("white-space", "nowrap");
  }
  return *this;
}

I_Texte& I_Texte::defPolice(std::string_view police) { return static_cast<I_Texte&>(defCSS("font-family", police)); }

I_Texte& I_Texte::defEditable(ActionTexte changement) {
  champ.setAttribute("contenteditable", "true");
  activerSouris(true);
  defLargeurMin("3em");
  ecouter(champ, "input", [this, changement](dom::Event&) {
    // Each keystroke cancels the previous timer, so only the last edit's delay runs out.
    annulerEdition();
    dernierTimeoutEditable = platform::setTimeout(DELAI_EDITION, [this, changement] {
      // Cleared first so a later cancel does not target a timer that already fired.
      dernierTimeoutEditable.reset();
      changement(champ.text());
    });
  });
  ecouter(champ, "keydown", [this, changement](dom::Event& evenement) {
    if (evenement.key != "Enter") return;
    evenement.preventDefault();  // no line break in the label
    champ.blur();
    annulerEdition();
    changement(champ.text());
  });
  return *this;
}

void I_Texte::annulerEdition() {
  if (dernierTimeoutEditable) platform::clearTimer(*dernierTimeoutEditable);
  dernierTimeoutEditable.reset();
}

}  // namespace lks
