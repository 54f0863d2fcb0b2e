/*
 * A mobile made on the client to carry effects; it hides itself and asks to be destroyed once its
 * list of running effects is empty.
 */
#include "game/_monde/_mobile/MobileFX.hpp"

namespace lks {

MobileFX::MobileFX(std::int32_t identifiant, double x, double y) {
  identifiantMobile = identifiant;
  positionServeur.set(static_cast<float>(x), static_cast<float>(y));
  positionVirtuelle = positionServeur;
}

void MobileFX::boucleSupplementaire(double, double) {
  if (listeFXEnCours.empty()) {
    visible = false;
    destructionRequise = true;
  }
}

}  // namespace lks
