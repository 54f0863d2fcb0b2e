/*
 * Forwards each call to the platform's storage functions, refusing only the password key on
 * writes.
 */
#include "shared/outils/divers/CacheLocalZelk.hpp"

#include <string>

#include "platform/system/storage.hpp"
#include "shared/outils/ErreurZelk.hpp"

namespace lks {

void CacheLocalZelk::enregistrer(std::string_view cle, std::string_view valeur) {
  // The view is compared by content with the key text, so any key spelled "mdp" is refused,
  // whatever string it came from.
  if (cle == CLES::MDP) {
    throw ErreurZelk("Le mot de passe ne se garde pas dans le cache local : utiliser le coffre sécurisé.");
  }
  platform::storageSet(cle, valeur);
}

std::optional<std::string> CacheLocalZelk::recup(std::string_view cle) { return platform::storageGet(cle); }

bool CacheLocalZelk::possede(std::string_view cle) { return platform::storageGet(cle).has_value(); }

void CacheLocalZelk::supprimer(std::string_view cle) { platform::storageRemove(cle); }

void CacheLocalZelk::vider() { platform::storageClear(); }

}  // namespace lks
