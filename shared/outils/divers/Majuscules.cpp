/*
 * Upper-cases UTF-8 text one code point at a time. Each well-formed sequence is decoded, mapped
 * through towupper_l in a "C.UTF-8" locale, and encoded again; when that locale cannot be made,
 * the current locale's towupper is used instead. Bytes that start no well-formed sequence are
 * copied unchanged, one byte at a time.
 */
#include "shared/outils/divers/Majuscules.hpp"

#include <clocale>
#include <cwctype>
#include <locale.h>
#include <wctype.h>

#include <utility>

namespace lks {
namespace {

// The case table of Unicode, which the "C" locale leaves out.
locale_t localeUnicode() {
  // Created once, on the first call, and kept for the life of the program; a null result means the
  // locale is not available.
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

char32_t majuscule(char32_t c) {
  const locale_t locale = localeUnicode();
  const auto large = static_cast<wint_t>(c);
  return static_cast<char32_t>(locale ? towupper_l(large, locale) : std::towupper(large));
}

// The code point at `i` and its length in bytes; length 0 for a byte that starts no well-formed sequence.
std::pair<char32_t, std::size_t> lireCaractere(std::string_view texte, std::size_t i) {
  const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(texte[k]); };
  const unsigned char tete = octet(i);
  if (tete < 0x80) return {tete, 1};
  // Lead bytes 0xC0, 0xC1, 0xF5 and above, and continuation bytes 0x80 to 0xBF, all give length 0.
  const std::size_t longueur = tete >= 0xC2 && tete < 0xE0 ? 2 : tete >= 0xE0 && tete < 0xF0 ? 3 : tete >= 0xF0 && tete < 0xF5 ? 4 : 0;
  if (longueur == 0 || i + longueur > texte.size()) return {0, 0};
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 or 4. For example,
  // 0xC3 0xA9 gives (3 << 6) | 0x29 = 0xE9.
  char32_t c = tete & (0x7F >> longueur);
  for (std::size_t k = 1; k < longueur; ++k) {
    if ((octet(i + k) & 0xC0) != 0x80) return {0, 0};
    c = (c << 6) | (octet(i + k) & 0x3F);
  }
  const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, values above U+10FFFF and surrogates, so every code point that passes
  // can be encoded again by ecrireCaractere.
  if (c < minimum[longueur] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
  return {c, longueur};
}

void ecrireCaractere(std::string& sortie, char32_t c) {
  if (c < 0x80) {
    sortie += static_cast<char>(c);
  } else if (c < 0x800) {
    sortie += static_cast<char>(0xC0 | (c >> 6));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    sortie += static_cast<char>(0xE0 | (c >> 12));
    sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    sortie += static_cast<char>(0xF0 | (c >> 18));
    sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string enMajuscules(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    const auto [c, longueur] = lireCaractere(texte, i);
    if (longueur == 0) {
      // A byte that starts no well-formed sequence is copied as it is, and scanning resumes at the
      // very next byte.
      sortie += texte[i++];
      continue;
    }
    ecrireCaractere(sortie, majuscule(c));
    i += longueur;
  }
  return sortie;
}

}  // namespace lks
