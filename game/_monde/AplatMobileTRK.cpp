/*
 * Builds a flat picture lying on the ground, either from a client texture or from a server record
 * read field by field. boucle fades its opacity towards 1.
 */
#include "game/_monde/AplatMobileTRK.hpp"

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/CoucherAuSol.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {

AplatMobileTRK::AplatMobileTRK(std::shared_ptr<scene::Texture> texture) {
  if (texture) setTexture(std::move(texture));
  coucherAuSol(*this);
}

// Reads the record in this order: texture name, identifier, two signed offsets, two fade flags,
// anchor or pivot in hundredths, two scales in hundredths, then the rotation in thousandths.
AplatMobileTRK::AplatMobileTRK(ChaineOctet& msg) : AplatMobileTRK() {
  setTexture(LKSTrek::recupTextureDistante(msg.lChaine()));
  identifiant = msg.l16();
  decalageX = msg.l16s();
  decalageY = msg.l16s();
  apparitionAlpha = msg.lBool();
  disparitionAlpha = msg.lBool();
  // Only a fade-in needs the per-frame loop.
  boucleRequise = apparitionAlpha;
  const double ax = msg.l16s() / 100.0;
  const double ay = msg.l16s() / 100.0;
  // Fractions of the picture within it are an anchor; anything else is a point in pixels.
  if (ax >= 0 && ax <= 1 && ay >= 0 && ay <= 1) {
    anchor.set(static_cast<float>(ax), static_cast<float>(ay));
  } else {
    pivot.set(static_cast<float>(ax), static_cast<float>(ay));
  }
  scale3d.x = static_cast<float>(msg.l16() / 100.0);
  scale3d.y = static_cast<float>(msg.l16() / 100.0);
  euler.y = static_cast<float>(msg.l16s() / 1000.0);
}

// From alpha 0 with delta 1, the opacity goes to 0.1, then to 0.19.
void AplatMobileTRK::boucle(double, double delta) { alpha += static_cast<float>((1 - alpha) * 0.1 * delta); }

}  // namespace lks
