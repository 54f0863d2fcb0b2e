/*
 * Turns a login failure code into the player's text. A switch picks a translation key for each
 * code that has its own text. Every other code, including any outside 0 to 255, goes to the
 * generic detailed error text together with the code.
 */
#include "shared/outils/auth/OutilsAuthentification.hpp"

#include <string_view>

#include "shared/outils/TradZelk.hpp"
#include "shared/outils/auth/ErreurAuthentification.hpp"

namespace lks {
namespace {

std::string_view cleErreur(int code) {
  using enum ErreurAuthentification;
  switch (static_cast<ErreurAuthentification>(code)) {
    case DEJA_CONNECTE: return "$authentification.erreur.1";
    case MDP_INVALIDE: return "$authentification.erreur.2";
    case CREATION_COMPTE_PSEUDO_DEJA_UTILISE: return "$Pseudo_Utilisé";
    case CREATION_COMPTE_NOM_INVALIDE: return "$Pseudo_Invalide";
    case CREATION_COMPTE_TEMPORAIREMENT_BLOQUEE: return "$authentification.erreur.5";
    case ERREUR_INTERNE:
    case MAIL_DUPLIQUE: return "$texte.resultat.erreurInterne";
    case CAPTCHA_INVALIDE: return "$authentification.erreur.7";
    case MAIL_DEJA_PRIS: return "$authentification.erreur.10";
    case CONNEXION_INVITE_IMPOSSIBLE: return "$authentification.erreur.14";
    case PAS_DE_COMPTE:
    case VERROU_2FA:
    case VALIDATION_2FA: break;
  }
  return {};
}

}  // namespace

std::string OutilsAuthentification::convertirErreurEnMessage(int code) {
  // Only codes from 0 to 255 are cast and looked up; -1 or 300 give an empty key at once and so
  // the generic text.
  const std::string_view cle = code >= 0 && code <= 0xFF ? cleErreur(code) : std::string_view{};
  return cle.empty() ? TradZelk::trad("$texte.erreurInterneDetaillee", code) : TradZelk::trad(cle);
}

}  // namespace lks
