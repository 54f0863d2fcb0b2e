/*
 * Scales the components of a colour and builds the one brightness filter used for hover
 * highlights.
 */
#include "shared/interface/Couleur.hpp"

#include <algorithm>

namespace lks {

std::uint32_t Couleur::contrasteCouleur(std::uint32_t couleur, double diff) {
  std::uint32_t resultat = 0;
  for (int decalage : {16, 8, 0}) {
    // Example: 0x808080 with diff 1.5 gives 128 × 1.5 = 192 per component, so 0xC0C0C0; with diff
    // 3, 384 is clamped to 255. Bits above the 24 colour bits are dropped.
    const double composante = std::clamp(((couleur >> decalage) & 0xFF) * diff, 0.0, 255.0);
    resultat |= static_cast<std::uint32_t>(composante) << decalage;
  }
  return resultat;
}

const std::shared_ptr<scene::ColorMatrixFilter>& Couleur::filtreLumiere() {
  // Built on the first call only; every call returns the same pointer.
  static const auto filtre = [] {
    auto lumiere = std::make_shared<scene::ColorMatrixFilter>();
    lumiere->brightness(1.3f);
    return lumiere;
  }();
  return filtre;
}

}  // namespace lks
