/*
 * Implements the helpers shared by the clip formats: fixed-point conversion, name checking and
 * display, and typed JSON field readers. Each reader throws ErreurZelk naming the field when a
 * value has the wrong type. The readers are independent and parsers call them one field at a time.
 * A missing optional field gives its default or null rather than an error.
 */
#include "shared/outils/affichage/animation/FormatClip.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "shared/outils/ErreurZelk.hpp"

namespace lks {

std::int64_t FormatClip::versEntier(double v, double facteur) {
  const double produit = v * facteur;
  const double proche = std::round(produit);
  // The 1e-6 tolerance absorbs the error left by dividing a wire integer by its factor, so a
  // product such as 122.9999999 becomes 123 rather than truncating to 122.
  if (std::abs(produit - proche) < 1e-6) return static_cast<std::int64_t>(proche);
  // Otherwise it truncates toward zero: 2.7 gives 2 and -2.7 gives -2.
  return static_cast<std::int64_t>(std::trunc(produit));
}

bool FormatClip::nomValide(std::string_view nom) {
  std::size_t i = 0;
  while (i < nom.size()) {
    const auto octet = static_cast<unsigned char>(nom[i]);
    // ASCII controls and DEL are refused before any decoding.
    if (octet < 0x20 || octet == 0x7F) return false;
    std::size_t longueur = 1;
    std::uint32_t point = octet;
    // The lead byte sets the sequence length and its payload bits. Leads 0xC0, 0xC1, 0xF5 upward
    // and stray continuation bytes fall through to the refusal below.
    if (octet >= 0xF0 && octet <= 0xF4) {
      longueur = 4, point = octet & 0x07;
    } else if (octet >= 0xE0 && octet < 0xF0) {
      longueur = 3, point = octet & 0x0F;
    } else if (octet >= 0xC2 && octet < 0xE0) {
      longueur = 2, point = octet & 0x1F;
    } else if (octet >= 0x80) {
      return false;
    }
    // A sequence cut off by the end of the name is refused.
    if (i + longueur > nom.size()) return false;
    for (std::size_t k = 1; k < longueur; ++k) {
      const auto suite = static_cast<unsigned char>(nom[i + k]);
      if ((suite & 0xC0) != 0x80) return false;
      point = (point << 6) | (suite & 0x3F);
    }
    // Overlong forms are 3 bytes for a point under 0x800 or 4 bytes under 0x10000. Two-byte
    // overlongs are already excluded because leads 0xC0 and 0xC1 are refused.
    const bool tropLong = (longueur == 3 && point < 0x800) || (longueur == 4 && point < 0x10000);
    if (tropLong || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return false;
    if (point >= 0x80 && point < 0xA0) return false;  // C1 controls
    i += longueur;
  }
  return true;
}

std::string FormatClip::nomLisible(std::string_view nom) {
  std::string lisible;
  for (const char c : nom) {
    const auto octet = static_cast<unsigned char>(c);
    // Bytes are examined one at a time, so each byte of a multi-byte character is escaped too: é
    // becomes \xC3\xA9.
    if (octet < 0x20 || octet >= 0x7F) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", octet);
      lisible += code;
    } else {
      lisible += c;
    }
  }
  return lisible;
}

std::string FormatClip::texte(const nlohmann::ordered_json& objet, const char* cle) {
  const auto it = objet.find(cle);
  // A missing key and a non-string value are both errors, because the field is required.
  if (it == objet.end() || !it->is_string()) throw ErreurZelk(std::string("Champ texte attendu : ") + cle);
  return it->get<std::string>();
}

double FormatClip::nombre(const nlohmann::ordered_json& objet, const char* cle, double defaut) {
  const auto it = objet.find(cle);
  // An absent field gives the default, but a present field of another type is an error.
  if (it == objet.end()) return defaut;
  if (!it->is_number()) throw ErreurZelk(std::string("Champ numérique attendu : ") + cle);
  return it->get<double>();
}

const nlohmann::ordered_json* FormatClip::liste(const nlohmann::ordered_json& objet, const char* cle,
                                                std::size_t taille) {
  const auto it = objet.find(cle);
  if (it == objet.end()) return nullptr;
  // Absent gives null, while present with the wrong length is an error. Every element is checked
  // to be a number, so callers can use get<double>() directly.
  if (!it->is_array() || it->size() != taille) throw ErreurZelk(std::string("Liste attendue : ") + cle);
  for (const auto& element : *it) {
    if (!element.is_number()) throw ErreurZelk(std::string("Liste de nombres attendue : ") + cle);
  }
  return &*it;
}

int FormatClip::entierTexte(std::string_view texte) {
  int valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  // The whole text must be consumed: "12a" and "" are refused, and so is a value outside the int
  // range.
  if (erreur != std::errc() || fin != texte.data() + texte.size()) {
    throw ErreurZelk("Nombre entier attendu : " + std::string(texte));
  }
  return valeur;
}

std::uint32_t FormatClip::hexadecimal(std::string_view texte) {
  std::uint32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur, 16);
  // No prefix is accepted, since "0x10" stops after the first "0"; "ff00ff" gives 0xFF00FF.
  if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size()) {
    throw ErreurZelk("Couleur hexadécimale attendue : " + std::string(texte));
  }
  return valeur;
}

std::string FormatClip::versHexadecimal(std::uint32_t valeur) {
  char texte[12];
  // The output is lowercase with no leading zeros, so 0x00FF00 is written "ff00", which
  // hexadecimal reads back to the same value.
  std::snprintf(texte, sizeof texte, "%x", valeur);
  return texte;
}

}  // namespace lks
