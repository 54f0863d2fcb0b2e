/*
 * Lists the failure codes of the login and account-creation reply as a one-byte enum. The values
 * are fixed on the wire, and 8 is not assigned.
 */
#pragma once

#include <cstdint>

namespace lks {

// The codes of the login failure message (26, 12).
enum class ErreurAuthentification : std::uint8_t {
  DEJA_CONNECTE = 1,
  MDP_INVALIDE = 2,
  CREATION_COMPTE_PSEUDO_DEJA_UTILISE = 3,
  CREATION_COMPTE_NOM_INVALIDE = 4,
  CREATION_COMPTE_TEMPORAIREMENT_BLOQUEE = 5,
  ERREUR_INTERNE = 6,
  CAPTCHA_INVALIDE = 7,
  PAS_DE_COMPTE = 9,
  MAIL_DEJA_PRIS = 10,
  MAIL_DUPLIQUE = 11,
  VERROU_2FA = 12,
  VALIDATION_2FA = 13,
  CONNEXION_INVITE_IMPOSSIBLE = 14,
};

}  // namespace lks
