/*
 * Registers chat-only handlers for four server messages. The first three each turn the message
 * into one translated chat line: a string for the expired dungeon invitation and the started
 * player search, and a one-byte number for the combat-zone warning.
 */
#include "game/interfaces/LignesChatTRK.hpp"

#include <optional>
#include <string>

#include "game/_lksTrek/CodesTRK.hpp"
#include "shared/outils/ModuleZelk.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {

void LignesChatTRK::initialisationPaquets(ProtoMZelk& protocole) {
  ModuleZelk& module = protocole.module();
  // Every line goes out under the author "-" with no community, so all three messages look the
  // same in the chat.
  const auto ligne = [&module](const std::string& texte) { module.messageChat(texte, "-", std::nullopt); };
  protocole.ajouterPaquet(CodesTRK::C_EXPIRATION_INVITATION_JOUEUR_GROUPE_DONJON, [ligne](MsgZelk& message) {
    ligne(TradZelk::trad("$DonjonExpirationInvitation", message.lChaine()));
  });
  protocole.ajouterPaquet(CodesTRK::C_NOTIFICATION_LANCEMENT_RECHERCHE_JOUEURS_DONJON, [ligne](MsgZelk& message) {
    ligne(TradZelk::trad("$DonjonDebutRechercheJoueurs", message.lChaine()));
  });
  protocole.ajouterPaquet(CodesTRK::C_AFFICHER_AVERTISSEMENT_TELEPORTATION, [ligne](MsgZelk& message) {
    ligne(TradZelk::trad("$FermetureZoneCombat", message.l8()));
  });
  // Registered with an empty handler so this code is consumed and nothing is shown for it.
  protocole.ajouterPaquet(CodesTRK::C_POPUP_KICKSTARTER, [](MsgZelk&) {});
}

}  // namespace lks
