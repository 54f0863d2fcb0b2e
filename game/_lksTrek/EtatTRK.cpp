/*
 * Returns the client to its starting state. depart is built at static initialisation from
 * references to the listed statics. reinitialiser first tears down the interfaces in a fixed order
 * and clears the two indexes that own clips. It then has depart restore the listed statics and
 * finally resets the shared Zelk state.
 */
#include "game/_lksTrek/EtatTRK.hpp"

#include "game/_lksTrek/ConfigTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/MoteurPerformance.hpp"
#include "game/_lksTrek/OptionsTRK.hpp"
#include "game/_lksTrek/Steamlark.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/interfaces/BarreXPTRK.hpp"
#include "game/interfaces/CoffreSecretTRK.hpp"
#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "game/interfaces/InterfaceDecoTRK.hpp"
#include "game/interfaces/InterfaceInventoryTRK.hpp"
#include "game/interfaces/InterfaceLoginTRK.hpp"
#include "game/interfaces/joueur/InterfaceJoueurTRK.hpp"
#include "game/interfaces/NotificationTRK.hpp"
#include "game/interfaces/metiers/InterfaceMetierTRK.hpp"
#include "game/interfaces/panneaux/EncartAideTRK.hpp"
#include "game/interfaces/panneaux/InterfaceCarteMondeTRK.hpp"
#include "game/interfaces/panneaux/InterfaceEcurie.hpp"
#include "game/interfaces/panneaux/InterfaceEmoteTRK.hpp"
#include "game/interfaces/panneaux/InterfaceMenuTRK.hpp"
#include "game/interfaces/panneaux/promoCodesTRK.hpp"
#include "game/interfaces/quetes/InterfaceDialogueTRK.hpp"
#include "game/interfaces/quetes/InterfaceQueteTRK.hpp"
#include "game/interfaces/panneaux/InterfaceLiensExternesTRK.hpp"
#include "game/interfaces/recompenses/InterfaceRecompense.hpp"
#include "game/interfaces/recompenses/InterfaceRecompenseRencontre.hpp"
#include "game/interfaces/talents/InterfaceTalents.hpp"
#include "game/interfaces/trade/InterfaceNotificationTradeRequestTRK.hpp"
#include "game/interfaces/trade/InterfaceTradeTRK.hpp"
#include "game/interfaces/InterfaceOptionsTRK.hpp"
#include "shared/outils/EtatZelk.hpp"
#include "shared/outils/divers/ValeursDepart.hpp"

namespace lks {
namespace {

// std::tie passes references, so depart works on the statics themselves. A static must be listed
// here for depart.restaurer to cover it.
ValeursDepart depart{std::tie(
    // the application's switches, sizes, pointer and filters
    LKSTrek::JEU_LANCE, LKSTrek::DEBUG, LKSTrek::VERSION_MOBILE, LKSTrek::LARGEUR,
    LKSTrek::HAUTEUR, LKSTrek::DEMI_LARGEUR, LKSTrek::DEMI_HAUTEUR, LKSTrek::RATIO_LARGEUR, LKSTrek::RATIO_HAUTEUR,
    LKSTrek::SOURIS_X, LKSTrek::SOURIS_Y, LKSTrek::FILTRE_TOUCHE, LKSTrek::FILTRE_GEL,
    // the start-up indexes
    LKSTrek::indexAnimation, LKSTrek::indexSon, LKSTrek::indexVetement, LKSTrek::bibliotheque,
    // the configuration's addresses and the options
    ConfigTRK::VERSION, ConfigTRK::DATA_LKSTRK, ConfigTRK::RESSOURCE, ConfigTRK::AFFICHER_CHAMP_LOGIN,
    OptionsTRK::options, OptionsTRK::changementPleinEcranManuel, MoteurPerformance::sous30IPS,
    // the world's shared settings and the local player's link
    MondeTRK::couleurCanopee, MobileTRK::joueurPrincipal, AplatTRK::alea,
    // the Steam bridge's test values
    Steamlark::modeDebug, Steamlark::IDENTIFIANT_DEBUG, Steamlark::TICKET_DEBUG, Steamlark::LANGUE_DEBUG)};

}  // namespace

void EtatTRK::reinitialiser() {
  // The game's overlays go before the client, while its interface layer is still there; then the client
  // and its windows, while the document and the clock they hold are still there.
  BarreXPTRK::detruire();
  InterfaceRecompense::fermer();
  NotificationTRK::detruire();
  InterfaceRecompenseRencontre::detruire();
  InterfaceMetierTRK::detruire();
  InterfaceTalents::detruire();
  InterfaceCarteMondeTRK::detruire();
  InterfaceEmoteTRK::detruire();
  InterfaceQueteTRK::detruire();
  InterfaceDialogueTRK::detruire();
  InterfaceEcurie::detruire();
  InterfaceMenuTRK::detruire();
  promoCodesTRK::detruire();
  InterfaceLiensExternesTRK::detruire();
  EncartAideTRK::detruire();
  LKSTrek::arreter();
  InterfaceLoginTRK::detruire();
  InterfaceChargementTRK::detruire();
  InterfaceDecoTRK::detruire();
  InterfaceInventoryTRK::detruire();
  InterfaceNotificationTradeRequestTRK::detruire();
  InterfaceTradeTRK::detruire();
  InterfaceJoueurTRK::detruire();
  InterfaceOptionsTRK::detruire();
  CoffreSecretTRK::defInstance(nullptr);
  // The Steam bridge is reset before depart restores its test values.
  Steamlark::reinitialiser();
  // The start-up indexes that own their clips.
  LKSTrek::indexFX.clear();
  // indexFX and indexMonstre are not in depart, so they are emptied by hand here.
  LKSTrek::indexMonstre.clear();
  // The statics are restored only after every teardown call, so each destroy step still sees the
  // current values, such as MobileTRK::joueurPrincipal.
  depart.restaurer();
  // The shared Zelk state is reset last, after the game-level state.
  EtatZelk::reinitialiser();
}

}  // namespace lks
