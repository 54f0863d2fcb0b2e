#pragma once

#include "game/_monde/_mobile/MobileTRK.hpp"

namespace lks {

// A mobile made by the client to carry one effect in the world: it has a temporary identifier, no
// fade, and goes as soon as its effect is over.
class MobileFX : public MobileTRK {
 public:
  MobileFX(std::int32_t identifiant, double x, double y);
  void boucleSupplementaire(double temps, double delta) override;
};

}  // namespace lks
