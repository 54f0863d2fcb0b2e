/*
 * Cuts dialogue text into pages. separer splits at the first marker, couperFin finds where an
 * overlong page can be cut, and reporter puts the cut-off part back in front of the rest, with a
 * marker between.
 */
#include "game/interfaces/quetes/PagesDialogue.hpp"

#include "shared/outils/divers/Espaces.hpp"

namespace lks::PagesDialogue {

Coupe separer(std::string_view texte) {
  const auto marque = texte.find(MARQUE_PAGE);
  if (marque == std::string_view::npos) return {std::string(sansEspacesAutour(texte)), {}};
  return {std::string(sansEspacesAutour(texte.substr(0, marque))),
          std::string(sansEspacesAutour(texte.substr(marque + MARQUE_PAGE.size())))};
}

std::optional<Coupe> couperFin(std::string_view page) {
  auto coupe = page.rfind('\n');
  if (coupe == std::string_view::npos) coupe = page.rfind(' ');
  if (coupe == std::string_view::npos) return std::nullopt;
  // The cut-off part keeps its break character, which reporter trims: "ab cd" has no line break,
  // so it gives "ab" and " cd".
  return Coupe{std::string(page.substr(0, coupe)), std::string(page.substr(coupe))};
}

std::string reporter(std::string_view debord, std::string_view reste) {
  const std::string_view suite = sansEspacesAutour(debord);
  if (suite.empty()) return std::string(reste);
  if (reste.empty()) return std::string(suite);
  return std::string(suite) + " " + std::string(MARQUE_PAGE) + " " + std::string(reste);
}

}  // namespace lks::PagesDialogue
