/*
 * A ground decoration read from a server record. The record yields a clip whose simple image
 * becomes the texture, a ground position, and shared info: rotation, tint, mirroring and wind
 * type. Ground y is stored on the node's z axis. Only canopy decorations animate in boucle: they
 * sway in scale and rotation from a random phase, and they pulse in tint with the world's canopy
 * colour.
 */
#include "game/_monde/AplatTRK.hpp"

#include <cmath>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/CoucherAuSol.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/outils/HasardTRK.hpp"
#include "shared/outils/Mathematiques.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {

AplatTRK::AplatTRK() {
  anchor.set(0.5F, 0.5F);
  coucherAuSol(*this);
}

AplatTRK::~AplatTRK() = default;

// The reads must follow the record's field order; the clip consumes its own bytes in the middle of
// it.
void AplatTRK::deserialisation(ChaineOctet& msg) {
  identifiantMobile = msg.l32s();
  indexTriage = msg.l16();
  clip = std::make_unique<ClipAnim>(msg);
  const double px = msg.lFloat();
  const double py = msg.lFloat();
  infoCommune.deserialisation(msg);
  couche = msg.l8();
  construction(clip->recupLienImageSimple(), scene::Point{static_cast<float>(px), static_cast<float>(py)});
  euler.y = static_cast<float>(infoCommune.rotation);
  // The shared alpha is applied only together with a tint.
  if (infoCommune.teinture) {
    tint = *infoCommune.teinture;
    alpha = static_cast<float>(infoCommune.alpha);
  }
  // Mirroring negates the x scale, and boucle keeps that sign when it sways.
  if (infoCommune.symetrie) scale3d.x = -1;
}

void AplatTRK::construction(std::string_view image, std::optional<scene::Point> position) {
  setTexture(LKSTrek::recupTextureDistante(image));
  if (position) majPosition(position->x, position->y);
}

void AplatTRK::majPosition(double x, double y) {
  position3d.x = static_cast<float>(x);
  // The picture lies in the x–z plane, so ground y maps to z.
  position3d.z = static_cast<float>(y);
}

std::uint32_t AplatTRK::teinteCanopee(double temps, std::uint32_t couleurCanopee) {
  // The clamp keeps v in [0.4, 1].
  const double v = std::min(std::max(1.2 + Mathematiques::sinRapide(temps / 5000), 0.4), 1.0);
  const auto canal = [&](int decalage) {
    // The channel is 127 plus the scaled colour channel. For example, 200 at v = 1 gives 327,
    // which saturates to 255, and 100 at v = 0.5 gives 177.
    const auto valeur = static_cast<std::uint32_t>(127 + ((couleurCanopee >> decalage) & 0xFF) * v);
    // A canopy colour channel above 128 would overflow the byte: it saturates instead.
    return std::min<std::uint32_t>(valeur, 0xFF) << decalage;
  };
  return canal(16) | canal(8) | canal(0);
}

void AplatTRK::boucle(double temps) {
  if (infoCommune.typeVent != InfoCommuneElement::VENT_CANOPEE) return;
  // The phase is drawn once, between 0 and 20000 ms, so canopies sway out of step; alea replaces
  // hasardTRK when it is set. A draw of exactly 0 is drawn again on the next frame.
  if (ventAlea == 0) ventAlea = (alea ? alea : hasardTRK)() * 20000;
  const double t = ventAlea + temps;
  const double sx = 1 + Mathematiques::cosRapide(t / 1000) * 0.05;
  scale3d.x = static_cast<float>(infoCommune.symetrie ? -sx : sx);
  scale3d.y = static_cast<float>(1 + Mathematiques::sinRapide(t / 800) * 0.05);
  euler.y = static_cast<float>(infoCommune.rotation + std::cos(t / 4000) * 0.1);
  // The tint uses temps rather than the phased t, so every canopy pulses in the same colour at
  // once.
  tint = teinteCanopee(temps, MondeTRK::couleurCanopee);
}

}  // namespace lks
