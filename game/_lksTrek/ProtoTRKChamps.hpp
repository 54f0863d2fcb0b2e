#pragma once

// The field writers the game's request builders share.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks::champs {

// A position as a 16-bit field: the whole number toward zero, its low 16 bits (two's complement).
inline std::uint32_t coordonnee(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::fmod(std::trunc(v), 65536.0))) & 0xFFFFu;
}

// A whole number toward zero, kept within the 32-bit range the field can hold.
inline std::uint32_t entier32(double v) {
  if (!std::isfinite(v)) return 0;
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::clamp(std::trunc(v), kMin, kMax)));
}

// A count that the server reads from one byte.
inline std::uint8_t compte8(std::size_t n, const char* liste) {
  if (n > 255) throw ErreurZelk(std::string("Trop d'éléments dans la liste ") + liste + " : " + std::to_string(n));
  return static_cast<std::uint8_t>(n);
}

inline MsgZelk vide(std::uint16_t code) { return MsgZelk::nv(code); }

inline MsgZelk avec16(std::uint16_t code, std::uint32_t valeur) {
  auto m = MsgZelk::nv(code);
  m.e16(valeur);
  return m;
}

inline MsgZelk avec32(std::uint16_t code, std::int32_t valeur) {
  auto m = MsgZelk::nv(code);
  m.e32(static_cast<std::uint32_t>(valeur));
  return m;
}

inline MsgZelk avecChaine(std::uint16_t code, std::string_view texte) {
  auto m = MsgZelk::nv(code);
  m.eChaine(texte);
  return m;
}

inline MsgZelk avecOctets(std::uint16_t code, std::span<const std::uint8_t> octets) {
  auto m = MsgZelk::nv(code);
  for (const auto octet : octets) m.e8(octet);
  return m;
}

}  // namespace lks::champs
