/*
 * Decodes the trade records from a byte reader, reading the fields in their wire order. Each lire
 * consumes its record's fields in sequence, so the reader must be positioned at the start of the
 * record.
 */
#include "game/interfaces/trade/SessionTradeTRK.hpp"

#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {

DemandeTradeTRK DemandeTradeTRK::lire(ChaineOctet& message) {
  DemandeTradeTRK demande;
  demande.session = message.l32s();
  demande.demandeur = message.l32s();
  demande.nomDemandeur = message.lChaine();
  return demande;
}

SessionTradeTRK SessionTradeTRK::lire(ChaineOctet& message) {
  SessionTradeTRK etat;
  etat.session = message.l32s();
  etat.demandeur = message.l32s();
  etat.cible = message.l32s();
  etat.moiAccepte = message.lBool();
  etat.autreAccepte = message.lBool();
  etat.finalisation = message.lBool();
  etat.inventaire = ObjetInventaireTRK::lireListe(message);
  return etat;
}

AjoutObjetTradeTRK AjoutObjetTradeTRK::lire(ChaineOctet& message) {
  AjoutObjetTradeTRK ajout;
  ajout.session = message.l32s();
  ajout.expediteur = message.l32s();
  ajout.objet = ObjetInventaireTRK::lire(message);
  // The quantity follows the item's own fields and replaces whatever quantity lire set. A quantity
  // of 0 means the item is taken back.
  ajout.objet.quantite = message.l8();
  return ajout;
}

}  // namespace lks
