#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace lks {

// The client's own JSON text: keys in insertion order, no spaces, numbers in their shortest decimal
// form (1 rather than 1.0), and in texts only backslashes and double quotes escaped. The creature
// editor's saved texts are compared as written, so the form is fixed.
class JsonZelk {
 public:
  static std::string ecrire(const nlohmann::ordered_json& valeur);
  static std::string nombre(double valeur);
};

}  // namespace lks
