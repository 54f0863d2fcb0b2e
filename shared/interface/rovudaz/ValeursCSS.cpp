/*
 * Turns widget lengths and colours into CSS text.
 */
#include "shared/interface/rovudaz/ValeursCSS.hpp"

#include <cstdio>

namespace lks {

std::string texteNombreCSS(double nombre) {
  char tampon[32];
  // %.10g keeps up to ten significant digits and drops trailing zeros: 12.0 gives "12", 0.5 gives
  // "0.5".
  std::snprintf(tampon, sizeof tampon, "%.10g", nombre);
  return tampon;
}

std::string Longueur::css() const { return estNombre_ ? texteNombreCSS(nombre_) + "px" : texte_; }

std::string Longueur::translation() const {
  if (!estNombre_) return texte_;
  if (nombre_ > 1) return texteNombreCSS(nombre_) + "px";
  if (nombre_ != 0) return texteNombreCSS(nombre_) + "%";
  return "0";
}

std::string Longueur::fractionEnPourcentage() const {
  return estNombre_ ? texteNombreCSS(nombre_ * 100) + "%" : texte_;
}

CouleurHTML::CouleurHTML(std::uint32_t rgb) {
  char tampon[8];
  // Only the low 24 bits count, written as six lowercase hex digits: 0x12FF8800 gives "#ff8800".
  std::snprintf(tampon, sizeof tampon, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
  texte_ = tampon;
}

}  // namespace lks
