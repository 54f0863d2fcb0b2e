#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/outils/divers/CacheLocalZelk.hpp"

namespace lks {

// The local store with the game's option keys, and numbers and booleans kept as their text.
class CacheLocalTRK {
 public:
  struct CLES : CacheLocalZelk::CLES {
    static constexpr const char* EFFETS_EAU = "effet_eau";
    static constexpr const char* EFFETS_LUMIERE = "effet_lumiere";
    static constexpr const char* OPTIM_AUTO = "optim_auto";
    static constexpr const char* VOLUME_GLOBAL = "volume_global";
    static constexpr const char* VOLUME_MUSIQUE = "volume_musique";
    static constexpr const char* VOLUME_FX = "volume_fx";
    static constexpr const char* PLEIN_ECRAN = "fullscreen";
    static constexpr const char* AFFICHER_PSEUDO_PRINCIPAL = "afficher_pseudo";
  };

  static void enregistrer(std::string_view cle, std::string_view valeur) { CacheLocalZelk::enregistrer(cle, valeur); }
  static void enregistrer(std::string_view cle, const char* valeur) { CacheLocalZelk::enregistrer(cle, valeur); }
  static void enregistrer(std::string_view cle, bool valeur);
  static void enregistrer(std::string_view cle, double valeur);
  static std::optional<std::string> recup(std::string_view cle) { return CacheLocalZelk::recup(cle); }
  static bool possede(std::string_view cle) { return CacheLocalZelk::possede(cle); }

  // With vraiParDefaut, true unless the text is exactly "false" (an absent key is true); without,
  // true only when it is exactly "true".
  static bool recupBooleen(std::string_view cle, bool vraiParDefaut = true);
  // The whole text read as a decimal number; NaN when absent or when it is not one.
  static double recupNombre(std::string_view cle);
};

}  // namespace lks
