#pragma once

#include <optional>
#include <string>

#include "shared/outils/auth/AutorisationJoueurZelk.hpp"

namespace lks {

// What the client knows of the local player's language, room and rights, as the base protocol sets it.
struct InfoJoueurPrincipal {
  static inline std::string langueClient = "en";
  static inline std::string langueDefaut = "en";
  static inline std::string langueEnCours = "en";
  static inline std::string pays;
  static inline std::string drapeauPays;
  static inline bool sensLectureInverse = false;  // right-to-left script
  static inline bool langueCaractereNonLatin = false;
  static inline std::string policeLangue = "Verdana";
  static inline std::string salonEnCours;
  // From the login result.
  static inline AutorisationJoueurZelk autorisation;

  // The client's language at start-up: the stored "locale", else the web engine's preferred language.
  static void initialisation();
  // Same, with the engine's preferred language tag given (none when it cannot be read). A tag with a
  // region keeps the region ("pt-BR" gives "br", which is also a community identifier).
  static void initialisation(const std::optional<std::string>& langueMoteur);
};

// The web engine's preferred language tag ("en-GB"); natively the client prefers English.
std::optional<std::string> langueMoteur();

}  // namespace lks
