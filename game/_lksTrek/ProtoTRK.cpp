#include "game/_lksTrek/ProtoTRK.hpp"

#include "platform/system/console.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {

void ProtoTRK::initialisation(ProtoMZelk& protocole) {
  // The server sends these; they change nothing in this client.
  protocole.ajouterPaquet(C_REMPLACER_ANIM, [](MsgZelk&) {});
  protocole.ajouterPaquet(C_ETAT_PLANTE_BOTANISTE, [](MsgZelk&) {});
  protocole.ajouterPaquet(C_AFFICHER_CONSOLE, [](MsgZelk& message) { platform::logInfo(message.lChaine()); });
}

}  // namespace lks
