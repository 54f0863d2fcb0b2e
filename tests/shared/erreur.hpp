#pragma once

// The text of the client's error that an action raises, for tests of exact error texts.
#include <functional>
#include <string>

#include "shared/outils/ErreurZelk.hpp"

namespace lks::test {

inline std::string erreurDe(const std::function<void()>& action) {
  try {
    action();
  } catch (const ErreurZelk& erreur) {
    return erreur.what();
  }
  return "(aucune erreur)";
}

}  // namespace lks::test
