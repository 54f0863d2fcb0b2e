/*
 * Sets the client's language on startup. A stored "locale" value wins outright. Otherwise the
 * engine's language is lower-cased and reduced to the part after its first hyphen, and an absent
 * or empty engine language falls back to English with an error logged.
 */
#include "shared/outils/auth/InfoJoueurPrincipal.hpp"

#include <algorithm>
#include <cctype>

#include "platform/system/console.hpp"
#include "platform/system/storage.hpp"

namespace lks {

void InfoJoueurPrincipal::initialisation() { initialisation(langueMoteur()); }

void InfoJoueurPrincipal::initialisation(const std::optional<std::string>& langueMoteur) {
  // An explicit stored choice is used as it is, with no lower-casing or trimming.
  if (auto locale = platform::storageGet("locale")) {
    langueClient = std::move(*locale);
    return;
  }
  if (!langueMoteur || langueMoteur->empty()) {
    platform::logError("Impossible de récupérer la langue du navigateur. Anglais par défaut.");
    langueClient = "en";
    return;
  }
  std::string langue = *langueMoteur;
  std::transform(langue.begin(), langue.end(), langue.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Drops everything up to and including the first hyphen: "en-US" becomes "us", "zh-Hant-TW"
  // becomes "hant-tw", and "fr" stays "fr".
  if (const auto tiret = langue.find('-'); tiret != std::string::npos) langue.erase(0, tiret + 1);
  langueClient = std::move(langue);
}

}  // namespace lks
