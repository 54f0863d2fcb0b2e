/*
 * Hashes a text the way the page's script engine would see it. The UTF-8 text is decoded into
 * UTF-16 units, and each unit is kept as its low byte. Those bytes are digested by the build's
 * SHA-256 back end, and the digest is written out in hexadecimal four bytes at a time.
 */
#include "shared/outils/auth/SHAZelk.hpp"

#include "shared/outils/auth/CryptUtil.hpp"

namespace lks {
namespace {

// Length of the UTF-8 sequence that starts with this byte and its code point, or 0 when the bytes at
// `debut` are not a valid sequence.
std::size_t lireSequence(std::string_view texte, std::size_t debut, std::uint32_t& point) {
  const auto octet = [&](std::size_t i) { return static_cast<std::uint8_t>(texte[debut + i]); };
  const std::uint8_t premier = octet(0);
  std::size_t longueur = 0;
  std::uint32_t minimum = 0;
  // Lead bytes C0 and C1 are left out since they could only start overlong two-byte forms; "é",
  // bytes C3 A9, gives length 2 and point (0x03 << 6) | 0x29 = 0xE9.
  if (premier >= 0xC2 && premier <= 0xDF) {
    longueur = 2, point = premier & 0x1F, minimum = 0x80;
  } else if (premier >= 0xE0 && premier <= 0xEF) {
    longueur = 3, point = premier & 0x0F, minimum = 0x800;
  } else if (premier >= 0xF0 && premier <= 0xF4) {
    longueur = 4, point = premier & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (debut + longueur > texte.size()) return 0;
  for (std::size_t i = 1; i < longueur; ++i) {
    if ((octet(i) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (octet(i) & 0x3F);
  }
  // Overlong forms of longer sequences, values past U+10FFFF and surrogate halves are refused, so
  // their bytes fall back to one character each.
  const bool valide = point >= minimum && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
  return valide ? longueur : 0;
}

}  // namespace

std::vector<std::uint8_t> SHAZelk::octetsParCaractere(std::string_view texte) {
  std::vector<std::uint8_t> octets;
  octets.reserve(texte.size());
  std::size_t i = 0;
  while (i < texte.size()) {
    const auto octet = static_cast<std::uint8_t>(texte[i]);
    std::uint32_t point = 0;
    const std::size_t longueur = octet < 0x80 ? 0 : lireSequence(texte, i, point);
    if (longueur == 0) {
      octets.push_back(octet);
      ++i;
      continue;
    }
    if (point >= 0x10000) {
      // Outside the basic plane the script engine holds a surrogate pair: two characters.
      const std::uint32_t reste = point - 0x10000;
      // U+1F600 gives reste 0xF600, so the units D83D and DE00, kept as the bytes 3D and 00.
      octets.push_back(static_cast<std::uint8_t>(0xD800 | (reste >> 10)));
      octets.push_back(static_cast<std::uint8_t>(0xDC00 | (reste & 0x3FF)));
    } else {
      octets.push_back(static_cast<std::uint8_t>(point));
    }
    i += longueur;
  }
  return octets;
}

std::string SHAZelk::enHexadecimal(const Empreinte& empreinte) {
  std::string hex;
  hex.reserve(empreinte.size() * 2);
  for (std::size_t i = 0; i < empreinte.size(); i += 4) {
    // The digest has 32 bytes, so i + 3 stays in range over eight words, each with its first byte
    // most significant.
    const std::uint32_t mot = (std::uint32_t{empreinte[i]} << 24) | (std::uint32_t{empreinte[i + 1]} << 16) |
                              (std::uint32_t{empreinte[i + 2]} << 8) | empreinte[i + 3];
    hex += CryptUtil::toHex(mot);
  }
  return hex;
}

std::string SHAZelk::hash(std::string_view texte) { return enHexadecimal(empreinte(octetsParCaractere(texte))); }

}  // namespace lks
