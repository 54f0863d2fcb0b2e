/*
 * Builds the salted password hash sent in place of the password and parses the shared salt from
 * the host's settings. It also formats 32-bit numbers as hexadecimal in either byte order.
 */
#include "shared/outils/auth/CryptUtil.hpp"

#include <charconv>
#include <vector>

#include "platform/system/host_settings.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/auth/SHAZelk.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
// Reads and parses the host setting again on every call, so a malformed salt throws here rather
// than at startup.
std::string CryptUtil::hash(std::string_view motDePasse) { return hash(motDePasse, SEL()); }

std::string CryptUtil::hash(std::string_view motDePasse, const Sel& sel) {
  // The inner hash is taken as its hexadecimal text, and those characters, not the raw digest
  // bytes, are concatenated with the salt bytes.
  const std::string hex = SHAZelk::hash(motDePasse);
  std::vector<std::uint8_t> bloc(hex.begin(), hex.end());
  bloc.insert(bloc.end(), sel.begin(), sel.end());
  return ChaineOctet::binaireVersBase64(SHAZelk::empreinte(bloc));
}

CryptUtil::Sel CryptUtil::SEL() { return lireSel(platform::hostSettings().salt); }

CryptUtil::Sel CryptUtil::lireSel(std::string_view hex) {
  Sel sel{};
  // A wrong length fails before any parsing, and the loop stops at the first bad pair.
  bool valide = hex.size() == sel.size() * 2;
  for (std::size_t i = 0; valide && i < sel.size(); ++i) {
    const char* debut = hex.data() + 2 * i;
    const auto [fin, erreur] = std::from_chars(debut, debut + 2, sel[i], 16);
    // Both checks are needed: each pair must parse, and it must consume exactly two characters.
    // "0g" parses "0" but stops early and fails here.
    valide = erreur == std::errc{} && fin == debut + 2;
  }
  if (!valide) throw ErreurZelk("Sel du mot de passe invalide : 64 chiffres hexadécimaux attendus");
  return sel;
}

std::string CryptUtil::toHex(std::uint32_t n, bool grandBoutiste, std::optional<std::size_t> limite) {
  static constexpr char kChiffres[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(8);
  for (int i = 0; i < 4; ++i) {
    // Example for n = 0x12345678: big-endian gives "12345678" and little-endian gives "78563412".
    const int decalage = grandBoutiste ? 24 - 8 * i : 8 * i;
    const auto octet = (n >> decalage) & 0xFF;
    hex += kChiffres[octet >> 4];
    hex += kChiffres[octet & 0xF];
  }
  // Keeps the last digits: with a limit of 3, the two examples give "678" and "412". A limit of 8
  // or more leaves the text unchanged.
  if (limite && *limite < hex.size()) hex.erase(0, hex.size() - *limite);
  return hex;
}

}  // namespace lks
