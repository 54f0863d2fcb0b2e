#include <string>
#include <vector>

#include "shared/interface/UtilHTML.hpp"
#include "shared/interface/native/LiensOuverts.hpp"

namespace lks {

std::vector<std::string>& LiensOuverts::liste() {
  static std::vector<std::string> ouverts;
  return ouverts;
}

// Natively the address is only recorded, for tests.
bool UtilHTML::ouvrirLien(std::string_view url) {
  if (!estLienExterne(url)) return false;
  LiensOuverts::liste().emplace_back(url);
  return true;
}

}  // namespace lks
