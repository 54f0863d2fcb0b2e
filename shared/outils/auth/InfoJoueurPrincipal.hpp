#pragma once

#include <string>

namespace lks {

// What the client knows of the local player's language and room, as the base protocol sets it.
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
};

}  // namespace lks
