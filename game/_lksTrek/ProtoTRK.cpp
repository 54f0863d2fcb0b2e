/*
 * Registers every handler for the server's game messages on the base protocol. The two start-up
 * codes go to DonneesInitialisationTRK. Each world, mobile, interface and keyboard class then adds
 * its own codes through its initialisationPaquets, and three codes get inline handlers here.
 * Nothing is sent from this file; the request builders are separate ProtoTRK methods that return
 * messages for the caller to send.
 */
#include "game/_lksTrek/ProtoTRK.hpp"

#include "game/_lksTrek/ClavierTRK.hpp"
#include "game/_lksTrek/DonneesInitialisationTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "game/_monde/_mobile/types/MobileMarmiteTRK.hpp"
#include "game/interfaces/BarreXPTRK.hpp"
#include "game/interfaces/LignesChatTRK.hpp"
#include "game/interfaces/NotificationTRK.hpp"
#include "game/interfaces/joueur/InterfaceJoueurTRK.hpp"
#include "game/interfaces/metiers/InterfaceMetierTRK.hpp"
#include "game/interfaces/panneaux/InterfaceCarteMondeTRK.hpp"
#include "game/interfaces/panneaux/InterfaceEcurie.hpp"
#include "game/interfaces/quetes/InterfaceDialogueTRK.hpp"
#include "game/interfaces/quetes/InterfaceQueteTRK.hpp"
#include "game/interfaces/recompenses/InterfaceRecompense.hpp"
#include "game/interfaces/recompenses/InterfaceRecompenseRencontre.hpp"
#include "game/interfaces/talents/InterfaceTalents.hpp"
#include "game/interfaces/trade/InterfaceTradeTRK.hpp"
#include "platform/system/console.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {

void ProtoTRK::initialisation(ProtoMZelk& protocole) {
  // The start-up codes are bound to member functions by address; every other class registers its
  // own codes. All of them go into the one protocole passed in.
  protocole.ajouterPaquet(C_INITIALISATION, &DonneesInitialisationTRK::receptionInitialisation);
  protocole.ajouterPaquet(C_CACHE_PICTO, &DonneesInitialisationTRK::receptionCachePicto);
  MondeTRK::initialisationPaquets(protocole);
  MobileTRK::initialisationPaquets(protocole);
  NotificationTRK::initialisationPaquets(protocole);
  BarreXPTRK::initialisationPaquets(protocole);
  InterfaceRecompenseRencontre::initialisationPaquets(protocole);
  InterfaceTradeTRK::initialisationPaquets(protocole);
  InterfaceMetierTRK::initialisationPaquets(protocole);
  InterfaceTalents::initialisationPaquets(protocole);
  InterfaceJoueurTRK::initialisationPaquets(protocole);
  LignesChatTRK::initialisationPaquets(protocole);
  InterfaceCarteMondeTRK::initialisationPaquets(protocole);
  InterfaceEcurie::initialisationPaquets(protocole);
  InterfaceQueteTRK::initialisationPaquets(protocole);
  InterfaceDialogueTRK::initialisationPaquets(protocole);
  InterfaceRecompense::initialisationPaquets(protocole);
  ClavierTRK::initialisationPaquets(protocole);
  ClipNomTRK::initialisationPaquets(protocole);
  MobileMarmiteTRK::initialisationPaquets(protocole);
  // The server sends these; they change nothing in this client.
  protocole.ajouterPaquet(C_REMPLACER_ANIM, [](MsgZelk&) {});
  // An empty handler still registers the code, so these messages are not treated as unknown codes.
  protocole.ajouterPaquet(C_ETAT_PLANTE_BOTANISTE, [](MsgZelk&) {});
  // Only this inline handler reads the message: it takes one string and writes it to the platform
  // log at info level.
  protocole.ajouterPaquet(C_AFFICHER_CONSOLE, [](MsgZelk& message) { platform::logInfo(message.lChaine()); });
}

}  // namespace lks
