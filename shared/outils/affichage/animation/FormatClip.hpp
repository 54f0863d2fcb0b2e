#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lks {

// What the clip records' binary and text forms share: fixed-point values, the checks that keep a
// malformed record from running away, and the text form's field readers.
class FormatClip {
 public:
  // Nested bodies (creatures of creatures) and nested descriptions deeper than this are refused: a
  // record is a few bytes a level, so a small malformed one could otherwise exhaust the stack.
  static constexpr int PROFONDEUR_MAX = 16;

  // v × facteur truncated toward zero, as written on the wire. A value read from the wire (an integer
  // divided by the factor) gives back exactly that integer despite the rounding of the division.
  static std::int64_t versEntier(double v, double facteur);

  // Names and codes become picture addresses and map keys: control characters and broken UTF-8 are refused.
  static bool nomValide(std::string_view nom);
  // The name as a console message can show it: control characters as \xNN.
  static std::string nomLisible(std::string_view nom);

  static std::string texte(const nlohmann::ordered_json& objet, const char* cle);
  static double nombre(const nlohmann::ordered_json& objet, const char* cle, double defaut);
  // The list under `cle` when present; its length must be `taille`.
  static const nlohmann::ordered_json* liste(const nlohmann::ordered_json& objet, const char* cle, std::size_t taille);
  static int entierTexte(std::string_view texte);
  static std::uint32_t hexadecimal(std::string_view texte);
  static std::string versHexadecimal(std::uint32_t valeur);
};

}  // namespace lks
