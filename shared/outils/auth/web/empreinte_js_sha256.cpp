// In the page the digest comes from the js-sha256 library that the entry page loads before the client.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "shared/outils/auth/SHAZelk.hpp"
#include "shared/outils/ErreurZelk.hpp"

// Writes the 32 digest bytes at `sortie`; returns 0, or -1 when the library is missing or fails, so that
// nothing thrown in the page crosses into the WebAssembly frames.
EM_JS(int, lks_sha256, (const std::uint8_t* donnees, int taille, std::uint8_t* sortie), {
  try {
    const empreinte = sha256.array(HEAPU8.slice(donnees, donnees + taille));
    HEAPU8.set(empreinte, sortie);
    return 0;
  } catch (erreur) {
    console.error('sha256: ' + (erreur && erreur.message ? erreur.message : erreur));
    return -1;
  }
});

namespace lks {

SHAZelk::Empreinte SHAZelk::empreinte(std::span<const std::uint8_t> octets) {
  Empreinte resultat{};
  if (lks_sha256(octets.data(), static_cast<int>(octets.size()), resultat.data()) != 0) {
    throw ErreurZelk("Calcul SHA-256 impossible");
  }
  return resultat;
}

}  // namespace lks
