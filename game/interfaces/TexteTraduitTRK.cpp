/*
 * Helpers that create or set up a text, a button or a window title and bind it to a translation
 * key, so it updates when the language changes.
 */
#include "game/interfaces/TexteTraduitTRK.hpp"

#include <utility>

#include "shared/outils/TradZelk.hpp"

namespace lks {

I_Texte& texteTraduit(I_Conteneur& parent, const std::string& cle) {
  auto& texte = parent.creer<I_Texte>();
  TradZelk::definirTraduction(texte.champ, cle);
  return texte;
}

I_Bouton& boutonTraduit(I_Conteneur& parent, const std::string& cle, I_Element::ActionClique clique) {
  // The button starts with an empty label; binding the translation sets the label right away.
  auto& bouton = parent.creer<I_Bouton>("");
  TradZelk::definirTraduction(bouton.champ, cle);
  bouton.defClique(std::move(clique));
  return bouton;
}

void fenetreTraduite(I_Conteneur& fenetre, const std::string& cle, I_Conteneur::ActionFermer fermer) {
  // The window gets the current translation as its title, then the binding keeps that title up to
  // date.
  fenetre.modeFenetre(TradZelk::trad(cle), std::move(fermer));
  TradZelk::definirTraduction(fenetre.titre, cle);
}

}  // namespace lks
