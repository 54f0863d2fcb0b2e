/*
 * Keeps booleans and numbers in the local store as text and reads them back. Booleans are written
 * as the words true or false, and numbers as CSS number text. Numbers are read back with strtod
 * over the whole text.
 */
#include "game/_lksTrek/CacheLocalTRK.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "shared/interface/rovudaz/ValeursCSS.hpp"

namespace lks {

void CacheLocalTRK::enregistrer(std::string_view cle, bool valeur) {
  CacheLocalZelk::enregistrer(cle, valeur ? "true" : "false");
}

void CacheLocalTRK::enregistrer(std::string_view cle, double valeur) {
  CacheLocalZelk::enregistrer(cle, texteNombreCSS(valeur));
}

bool CacheLocalTRK::recupBooleen(std::string_view cle, bool vraiParDefaut) {
  const auto texte = CacheLocalZelk::recup(cle);
  if (vraiParDefaut) return texte != "false";
  return texte == "true";
}

double CacheLocalTRK::recupNombre(std::string_view cle) {
  constexpr double kPasUnNombre = std::numeric_limits<double>::quiet_NaN();
  const auto texte = CacheLocalZelk::recup(cle);
  if (!texte || texte->empty()) return kPasUnNombre;
  char* fin = nullptr;
  const double valeur = std::strtod(texte->c_str(), &fin);
  // The value is kept only when strtod consumed every character. For example, "12px" stops at 'p'
  // and gives NaN.
  return fin == texte->c_str() + texte->size() ? valeur : kPasUnNombre;
}

}  // namespace lks
