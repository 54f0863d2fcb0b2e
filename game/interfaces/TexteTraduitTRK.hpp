#pragma once

#include <string>

#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_Bouton.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"

namespace lks {

// The game windows' translated pieces: each keeps following the language when it changes.
I_Texte& texteTraduit(I_Conteneur& parent, const std::string& cle);
I_Bouton& boutonTraduit(I_Conteneur& parent, const std::string& cle, I_Element::ActionClique clique);
// A window frame whose title is the translation of `cle`.
void fenetreTraduite(I_Conteneur& fenetre, const std::string& cle, I_Conteneur::ActionFermer fermer);

}  // namespace lks
