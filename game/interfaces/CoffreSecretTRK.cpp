/*
 * Holds the secret store in use in a function-local static. instance() falls back to the host's
 * store when none was set, and defInstance swaps it, null included.
 */
#include "game/interfaces/CoffreSecretTRK.hpp"

namespace lks {

std::unique_ptr<CoffreSecretTRK>& CoffreSecretTRK::enCours() {
  static std::unique_ptr<CoffreSecretTRK> coffre;
  return coffre;
}

CoffreSecretTRK& CoffreSecretTRK::instance() {
  auto& coffre = enCours();
  // The host's store is made lazily on first use, and again after a null defInstance.
  if (!coffre) coffre = coffreHote();
  return *coffre;
}

void CoffreSecretTRK::defInstance(std::unique_ptr<CoffreSecretTRK> coffre) { enCours() = std::move(coffre); }

}  // namespace lks
