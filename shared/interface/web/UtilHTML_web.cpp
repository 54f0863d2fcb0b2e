#include <emscripten/val.h>

#include <string>

#include "shared/interface/UtilHTML.hpp"

namespace lks {

// A new browsing context without a way back to the game's page.
bool UtilHTML::ouvrirLien(std::string_view url) {
  if (!estLienExterne(url)) return false;
  emscripten::val::global("window").call<emscripten::val>("open", std::string(url), std::string("_blank"),
                                                          std::string("noopener"));
  return true;
}

}  // namespace lks
