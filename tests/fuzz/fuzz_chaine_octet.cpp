// Every reader of the byte buffer on arbitrary bytes: a read either returns or fails with the overrun
// error, and never moves the cursor when it fails; writes read back as written.
#include <cstdint>
#include <cstdlib>
#include <exception>

#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace {

void verifier(bool condition) {
  if (!condition) std::abort();
}

// For reads made of two steps, where the second may fail after the first has moved the cursor.
template <typename Action>
void ignorerErreur(Action action) {
  try {
    action();
  } catch (const lks::ErreurZelk&) {
  }
}

void lire(lks::ChaineOctet& tampon, std::uint8_t choix) {
  switch (choix % 18) {
    case 0: tampon.lBool(); break;
    case 1: tampon.l8s(); break;
    case 2: tampon.l16s(); break;
    case 3: tampon.l24(); break;
    case 4: tampon.l32s(); break;
    case 5: tampon.l64s(); break;
    case 6: tampon.lFloat(); break;
    case 7: tampon.lChaine(); break;
    case 8: tampon.lChaine(choix / 18); break;
    case 9: tampon.lChaineDyn(); break;
    case 10: tampon.lChaine32(); break;
    case 11: tampon.lTableauOctets(); break;
    case 12: tampon.lTableauOctetsCompresse(); break;
    case 13: tampon.lChaineCompresse(); break;
    case 14: ignorerErreur([&] { tampon.lChaineOctet(choix / 18).lChaine(); }); break;
    case 15: tampon.lDynNS(); break;
    case 16: tampon.lDynS(); break;
    default: ignorerErreur([&] { lks::ChaineOctet::base64VersBinaire(tampon.lChaine()); }); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t nombreChoix = data[0] % 16 + 1;
  if (size < 1 + nombreChoix) return 0;
  lks::ChaineOctet tampon(std::span(data + 1 + nombreChoix, size - 1 - nombreChoix));
  for (std::size_t i = 0; i < nombreChoix; ++i) {
    const std::size_t avant = tampon.recupPosition();
    try {
      lire(tampon, data[1 + i]);
      verifier(tampon.recupPosition() <= tampon.recupTaille());
    } catch (const lks::ErreurZelk&) {
      verifier(tampon.recupPosition() == avant);
    }
  }

  // Round trips through the writers.
  lks::ChaineOctet ecrit;
  const auto valeur = static_cast<std::int32_t>(size * 2654435761u);
  const std::string texte = lks::ChaineOctet::utf8ByteArrayToString(std::span(data, size));
  ecrit.eDynS(valeur).eDynNS(static_cast<std::uint32_t>(valeur)).eChaine(texte).eChaineOctetCompresse(tampon);
  ecrit.resetPosition();
  verifier(ecrit.lDynS() == valeur);
  verifier(ecrit.lDynNS() == valeur);
  verifier(ecrit.lChaine() == texte.substr(0, 65535) || texte.size() > 65535);
  const auto decompresse = ecrit.lTableauOctetsCompresse();
  verifier(decompresse.size() == tampon.recupTaille());
  verifier(lks::ChaineOctet::utf8ByteArrayToString({reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()}) == texte);
  verifier(lks::ChaineOctet::base64VersBinaire(lks::ChaineOctet::binaireVersBase64(decompresse)) == decompresse);
  return 0;
}
