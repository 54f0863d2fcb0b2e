/*
 * Writes nlohmann ordered JSON by hand so the text form stays fixed. ajouter walks objects and
 * arrays recursively and ajouterTexte quotes texts. Every number, integer or not, goes through
 * nombre, which finds the shortest digits that read back the same and then picks exponent or plain
 * notation.
 */
#include "shared/outils/JsonZelk.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lks {
namespace {

void ajouterTexte(std::string& sortie, const std::string& texte) {
  sortie += '"';
  for (const char c : texte) {
    // Other characters, control characters included, are copied as they are.
    if (c == '\\' || c == '"') sortie += '\\';
    sortie += c;
  }
  sortie += '"';
}

void ajouter(std::string& sortie, const nlohmann::ordered_json& valeur) {
  switch (valeur.type()) {
    case nlohmann::ordered_json::value_t::object: {
      sortie += '{';
      bool premier = true;
      for (const auto& [cle, element] : valeur.items()) {
        if (!premier) sortie += ',';
        premier = false;
        ajouterTexte(sortie, cle);
        sortie += ':';
        ajouter(sortie, element);
      }
      sortie += '}';
      break;
    }
    case nlohmann::ordered_json::value_t::array: {
      sortie += '[';
      bool premier = true;
      for (const auto& element : valeur) {
        if (!premier) sortie += ',';
        premier = false;
        ajouter(sortie, element);
      }
      sortie += ']';
      break;
    }
    case nlohmann::ordered_json::value_t::string: ajouterTexte(sortie, valeur.get_ref<const std::string&>()); break;
    case nlohmann::ordered_json::value_t::boolean: sortie += valeur.get<bool>() ? "true" : "false"; break;
    case nlohmann::ordered_json::value_t::number_integer:
    case nlohmann::ordered_json::value_t::number_unsigned:
    case nlohmann::ordered_json::value_t::number_float: sortie += JsonZelk::nombre(valeur.get<double>()); break;
    // null and any other kind of value are written as null.
    default: sortie += "null"; break;
  }
}

// Plain decimal digits of a number given as "d.ddde±x" with its digits and exponent.
std::string sansExposant(bool negatif, const std::string& chiffres, int exposant) {
  // For the digits "15": exponent -3 gives 0.0015, 0 gives 1.5, and 3 gives 1500.
  std::string texte = negatif ? "-" : "";
  const int longueur = static_cast<int>(chiffres.size());
  if (exposant < 0) {
    texte += "0." + std::string(static_cast<std::size_t>(-exposant - 1), '0') + chiffres;
  } else if (exposant + 1 >= longueur) {
    texte += chiffres + std::string(static_cast<std::size_t>(exposant + 1 - longueur), '0');
  } else {
    texte += chiffres.substr(0, static_cast<std::size_t>(exposant + 1)) + "." +
             chiffres.substr(static_cast<std::size_t>(exposant + 1));
  }
  return texte;
}

}  // namespace

std::string JsonZelk::ecrire(const nlohmann::ordered_json& valeur) {
  std::string sortie;
  ajouter(sortie, valeur);
  return sortie;
}

std::string JsonZelk::nombre(double valeur) {
  // JSON has no form for NaN or infinity.
  if (!std::isfinite(valeur)) return "null";
  // Negative zero also compares equal and is written 0.
  if (valeur == 0) return "0";
  // The fewest significant digits that read back as the same number.
  char tampon[40];
  // Seventeen significant digits always read a double back exactly, so the loop ends with a
  // matching text; 0.1 already matches at "1e-01".
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(tampon, sizeof tampon, "%.*e", precision - 1, valeur);
    if (std::strtod(tampon, nullptr) == valeur) break;
  }
  const std::string scientifique = tampon;
  const bool negatif = scientifique[0] == '-';
  const auto e = scientifique.find('e');
  std::string chiffres;
  // The mantissa's digits without sign or point: "-1.25e+02" gives "125".
  for (std::size_t i = negatif ? 1 : 0; i < e; ++i) {
    if (scientifique[i] != '.') chiffres += scientifique[i];
  }
  // atoi reads "+21" or "-07" with its sign and leading zeros.
  const int exposant = std::atoi(scientifique.c_str() + e + 1);
  // Very large or very small numbers keep an exponent: 1e21 gives 1e+21, and 0.00000015 gives
  // 1.5e-7.
  if (exposant >= 21 || exposant <= -7) {
    std::string texte = negatif ? "-" : "";
    texte += chiffres.substr(0, 1);
    if (chiffres.size() > 1) texte += "." + chiffres.substr(1);
    return texte + "e" + (exposant > 0 ? "+" : "") + std::to_string(exposant);
  }
  return sansExposant(negatif, chiffres, exposant);
}

}  // namespace lks
