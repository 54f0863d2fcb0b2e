#pragma once

#include "platform/scene/container.hpp"
#include "platform/scene/geometry.hpp"

namespace lks {

// A creature or player of the world, as far as the client core needs it so far: the local player's
// mobile and where the server has it. Records, movement and display come with the world's mobiles.
class MobileTRK : public scene::Container {
 public:
  // The local player's mobile, once the server has sent it.
  static inline MobileTRK* joueurPrincipal = nullptr;

  ~MobileTRK() override {
    if (joueurPrincipal == this) joueurPrincipal = nullptr;
  }

  scene::Point positionServeur;  // the authoritative position on the ground
};

}  // namespace lks
