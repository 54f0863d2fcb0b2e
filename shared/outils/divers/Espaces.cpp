/*
 * Trims the six ASCII whitespace characters from both ends of a view, returning an empty view when
 * nothing else remains.
 */
#include "shared/outils/divers/Espaces.hpp"

namespace lks {

std::string_view sansEspacesAutour(std::string_view texte) {
  constexpr std::string_view kEspaces = " \t\n\r\f\v";
  const auto debut = texte.find_first_not_of(kEspaces);
  if (debut == std::string_view::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(kEspaces) - debut + 1);
}

}  // namespace lks
