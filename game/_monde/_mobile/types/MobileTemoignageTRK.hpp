#pragma once

#include <cstdint>

#include "game/_monde/_mobile/MobileTRK.hpp"

namespace lks {

namespace scene {
class Sprite;
}

// A marked place that stands still, then blinks once a second, then twice a second before it goes.
class MobileTemoignageTRK : public MobileTRK {
 public:
  static constexpr std::uint8_t TYPE = 10;

  void deserialisationSupplementaire(ChaineOctet& msg) override;
  void boucleSupplementaire(double temps, double delta) override;

  // The mobile's opacity at time t for the two blink dates: steady, then one pulse a second from the
  // first date, two from the second.
  static double opaciteA(double t, double dateClignotement, double dateClignotementRapide);

  std::uint8_t codeTemoignage = 0;
  double dateClignotement = 0;
  double dateClignotementRapide = 0;
  scene::Sprite* icone = nullptr;
  scene::Sprite* cercleSol = nullptr;
  scene::Sprite* symboleSol = nullptr;
};

}  // namespace lks
