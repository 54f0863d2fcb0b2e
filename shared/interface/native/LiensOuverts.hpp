#pragma once

#include <string>
#include <vector>

namespace lks {

// The addresses UtilHTML::ouvrirLien was asked to open, natively.
struct LiensOuverts {
  static std::vector<std::string>& liste();
};

}  // namespace lks
