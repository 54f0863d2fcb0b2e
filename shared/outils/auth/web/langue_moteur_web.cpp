/*
 * Reads navigator.language from the page; a value that is not a string, such as undefined, gives
 * no tag.
 */
#include <emscripten/val.h>

#include "shared/outils/auth/InfoJoueurPrincipal.hpp"

namespace lks {

std::optional<std::string> langueMoteur() {
  const emscripten::val langue = emscripten::val::global("navigator")["language"];
  if (!langue.isString()) return std::nullopt;
  return langue.as<std::string>();
}

}  // namespace lks
