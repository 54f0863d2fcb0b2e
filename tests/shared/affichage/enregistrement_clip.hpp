/*
 * Builds clip records byte by byte in the public ChaineOctet `o`. Each builder method appends one
 * section and returns the writer, so calls chain in the order a reader expects: for example
 * animation, then description, then each child followed by its sequences. The methods do not check
 * that the counts they write match the sections that follow. A child declared with 2 sequences
 * must be followed by exactly two sequence calls, as the tests do. lecture wraps the bytes written
 * so far in a new ChaineOctet for a reader.
 */
#pragma once

// A test-side writer of clip records, field by field as the format lays them out, so that the
// client's reader and writer are checked against bytes made without them.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks::test {

// One keyed value of a sequence. `code` alone decides how many bytes `valeur` (and, for code 1,
// `valeur2`) take in the record.
struct Entree {
  std::uint8_t code;
  std::int64_t valeur = 0;
  std::int64_t valeur2 = 0;  // the second value of a transformation point
};

class EnregistrementClip {
 public:
  // By default the record opens with the 16-bit 0xFFFF marker. Pass false to write sections with
  // no marker in front.
  explicit EnregistrementClip(bool marqueur = true) {
    if (marqueur) o.e16(0xFFFF);
  }

  // A picture section: kind byte 73, the code, a presence flag, then the optional anchor as two
  // 32-bit values.
  EnregistrementClip& image(std::string_view code, std::optional<std::pair<int, int>> ancrageMilliemes = {}) {
    o.e8(73).eChaine(code).eBool(ancrageMilliemes.has_value());
    if (ancrageMilliemes) o.e32(static_cast<std::uint32_t>(ancrageMilliemes->first)).e32(static_cast<std::uint32_t>(ancrageMilliemes->second));
    return *this;
  }
  EnregistrementClip& animation(std::string_view dossier, bool boucle, int descriptions) {
    // The folder string is written only when it is non-empty, after a flag saying whether it is
    // there.
    o.e8(65).eBool(!dossier.empty());
    if (!dossier.empty()) o.eChaine(dossier);
    o.eBool(boucle).e16(static_cast<std::uint32_t>(descriptions));
    return *this;
  }
  EnregistrementClip& description(bool principal, std::string_view nom, int nbImage, bool boucle,
                                  const std::vector<std::pair<int, std::string_view>>& etiquettes, int enfants) {
    o.eBool(principal).eChaine(nom).e16(static_cast<std::uint32_t>(nbImage)).eBool(boucle);
    // The label count takes one byte. Each label is a 16-bit frame number followed by its text.
    o.e8(static_cast<std::uint32_t>(etiquettes.size()));
    for (const auto& [image, texte] : etiquettes) o.e16(static_cast<std::uint32_t>(image)).eChaine(texte);
    o.e16(static_cast<std::uint32_t>(enfants));
    return *this;
  }
  EnregistrementClip& enfant(std::string_view nom, int sequences, std::optional<std::pair<int, int>> ancrage = {}) {
    o.eChaine(nom).eBool(ancrage.has_value());
    // A child's anchor uses two 16-bit values, unlike a picture's two 32-bit values.
    if (ancrage) o.e16(static_cast<std::uint32_t>(ancrage->first)).e16(static_cast<std::uint32_t>(ancrage->second));
    o.e16(static_cast<std::uint32_t>(sequences));
    return *this;
  }
  EnregistrementClip& sequence(int debut, int fin, const std::vector<Entree>& entrees, bool interpolee = false,
                               std::optional<std::array<int, 4>> bezierMilliemes = {}) {
    // Two flags come first (interpolated, has curve), then the four curve control values as 16
    // bits each, before the frame range.
    o.eBool(interpolee).eBool(bezierMilliemes.has_value());
    if (bezierMilliemes) {
      for (const int v : *bezierMilliemes) o.e16(static_cast<std::uint32_t>(v));
    }
    o.e16(static_cast<std::uint32_t>(debut)).e16(static_cast<std::uint32_t>(fin));
    o.e8(static_cast<std::uint32_t>(entrees.size()));
    for (const Entree& e : entrees) {
      o.e8(e.code);
      // Value width by code: 1 writes two 32-bit values, 23 one byte, 40 sixteen bits, and the
      // listed codes one 32-bit value. Any other code writes only its code byte.
      switch (e.code) {
        case 1: o.e32(static_cast<std::uint32_t>(e.valeur)).e32(static_cast<std::uint32_t>(e.valeur2)); break;
        case 23: o.e8(static_cast<std::uint32_t>(e.valeur)); break;
        case 40: o.e16(static_cast<std::uint32_t>(e.valeur)); break;
        case 10: case 11: case 20: case 21: case 22: case 30: case 31: case 41:
          o.e32(static_cast<std::uint32_t>(e.valeur));
          break;
        default: break;
      }
    }
    return *this;
  }
  EnregistrementClip& creature(std::string_view dossier, int animations) {
    // A creature section: kind byte 67, the optional folder, then the animation count in one byte.
    o.e8(67).eBool(!dossier.empty());
    if (!dossier.empty()) o.eChaine(dossier);
    o.e8(static_cast<std::uint32_t>(animations));
    return *this;
  }
  EnregistrementClip& nom(std::string_view nom) {
    o.eChaine(nom);
    return *this;
  }
  EnregistrementClip& cache(std::string_view code) {
    o.e8(35).eChaine(code);
    return *this;
  }

  ChaineOctet lecture() const { return ChaineOctet(o.octets()); }
  ChaineOctet o;
};

// One animation of one picture child over frames [0, nbImage), keyed by `sequences` (written by the caller).
inline EnregistrementClip animationSimple(std::string_view nom, int nbImage, bool boucle = true,
                                          const std::vector<std::pair<int, std::string_view>>& etiquettes = {}) {
  EnregistrementClip r;
  // Writes a one-description looping header and one child declared with a single sequence, so the
  // caller must add exactly one sequence.
  r.animation("", boucle, 1).description(true, nom, nbImage, boucle, etiquettes, 1).enfant("@piece.png", 1);
  return r;
}

}  // namespace lks::test
