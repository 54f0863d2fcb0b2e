#pragma once

#include <optional>
#include <string>

#include "shared/outils/affichage/ShaderZelk.hpp"

namespace lks {

// The flames behind the reward window: the program's time runs at a tenth of the wall clock from the
// first frame the engine steps it.
class ShaderFlammes : public ShaderZelk {
 public:
  static constexpr double FACTEUR_TEMPS = 0.1;

  explicit ShaderFlammes(std::optional<std::string> fragment);

  double dateDebut = 0;  // ms of the first frame; 0 before it

 private:
  scene::UniformValue& iTime_;
};

}  // namespace lks
