#pragma once

#include <cstdint>

#include "game/_monde/_mobile/MobileTRK.hpp"

namespace lks {

namespace scene {
class Sprite;
}

// A round zone on the ground, drawn by its code, that grows in when it appears.
class MobileInterviewTRK : public MobileTRK {
 public:
  static constexpr std::uint8_t TYPE = 12;
  static constexpr double DUREE_CERCLE = 2000;

  void deserialisationSupplementaire(ChaineOctet& msg) override;
  void boucleSupplementaire(double temps, double delta) override;

  // The zone's radius as a scale of its 200-unit pictures.
  double echelleZone() const { return rayonInterview / 200.0; }

  std::uint8_t codeTemoignage = 0;
  std::uint16_t rayonInterview = 0;
  AplatMobileTRK* effetProjection = nullptr;
  AplatMobileTRK* cercle = nullptr;  // the one-shot ring of code 3, until it ends
  double debutCercle = 0;
};

}  // namespace lks
