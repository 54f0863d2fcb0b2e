/*
 * Reads an objective's record off a server message and builds its panel row. The text is set
 * through a translation key made from the record's text code, wraps and is right-aligned beside a
 * tick box that ignores the mouse. valider ticks that box.
 */
#include "game/interfaces/quetes/Objectif.hpp"

#include <cmath>
#include <utility>

#include "platform/system/console.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks {

DonneesObjectif DonneesObjectif::lire(MsgZelk& message) {
  DonneesObjectif objectif;
  objectif.identifiant = message.l32s();
  objectif.codeTexte = message.lChaine();
  objectif.cibleInterface = message.l8();
  // The position comes only after a true flag, and both floats are read before the check, so the
  // mobile id after them stays in step even when the position is dropped.
  if (message.lBool()) {
    const double x = message.lFloat();
    const double y = message.lFloat();
    if (std::isfinite(x) && std::isfinite(y)) {
      objectif.position = Position{x, y};
    } else {
      platform::logError("Objectif " + std::to_string(objectif.identifiant) + " : position illisible, ignorée.");
    }
  }
  objectif.mobileCible = message.l32s();
  return objectif;
}

Objectif::Objectif(DonneesObjectif donnees) : donnees_(std::move(donnees)), coche_(std::nullopt) {
  ligne_.justifierEnfants("flex-end").alignementEnfants("center");
  ligne_.defCSS("text-align", "right");
  TradZelk::definirTraduction(texte_.champ, "$" + donnees_.codeTexte);
  texte_.multiligne().defAlignement("right");
  texte_.defLargeurMax("15em");
  coche_.activerSouris(false);
  ligne_.ajouterElement(texte_, coche_);
}

void Objectif::valider() { coche_.cocher(true); }

}  // namespace lks
