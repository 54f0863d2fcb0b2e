#pragma once

#include "platform/scene/container.hpp"

namespace lks {

// The skill bar on the scene's interface layer. The client core creates it after login, places it on
// every resize and steps it once a frame while a world exists; its skills come with its own messages.
class InterfaceCompetenceTRK : public scene::Container {
 public:
  static inline InterfaceCompetenceTRK* instance = nullptr;

  InterfaceCompetenceTRK() { instance = this; }
  ~InterfaceCompetenceTRK() override {
    if (instance == this) instance = nullptr;
  }

  virtual void majPosition() {}
  virtual void boucle(double /*temps*/, double /*tempsEcoule*/) {}
};

}  // namespace lks
