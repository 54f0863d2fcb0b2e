#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lks {

// Writes a number the short way CSS reads it: 12, 0.5, -3.25.
std::string texteNombreCSS(double nombre);

// A length given to a widget: a number means pixels, a text is a CSS length used as written
// ("25em", "100%", "calc(100% - 2em)").
class Longueur {
 public:
  Longueur(double pixels) : estNombre_(true), nombre_(pixels) {}
  Longueur(int pixels) : estNombre_(true), nombre_(pixels) {}
  Longueur(const char* texte) : texte_(texte) {}
  Longueur(std::string texte) : texte_(std::move(texte)) {}
  Longueur(std::string_view texte) : texte_(texte) {}

  std::string css() const;
  // A translate() term: a number above 1 is pixels, any other non-zero number a percentage, zero "0".
  std::string translation() const;
  // A fraction of the parent written as a percentage (0.5 gives "50%"); a text as written.
  std::string fractionEnPourcentage() const;
  bool estZero() const { return estNombre_ && nombre_ == 0; }

 private:
  bool estNombre_ = false;
  double nombre_ = 0;
  std::string texte_;
};

// A colour for the document: a 0xRRGGBB number becomes "#rrggbb", a text is used as written.
class CouleurHTML {
 public:
  CouleurHTML(std::uint32_t rgb);
  CouleurHTML(int rgb) : CouleurHTML(static_cast<std::uint32_t>(rgb)) {}
  CouleurHTML(const char* texte) : texte_(texte) {}
  CouleurHTML(std::string texte) : texte_(std::move(texte)) {}
  CouleurHTML(std::string_view texte) : texte_(texte) {}

  const std::string& css() const { return texte_; }

 private:
  std::string texte_;
};

}  // namespace lks
