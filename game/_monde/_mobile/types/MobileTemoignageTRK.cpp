/*
 * Reads a marker's code and two blink delays from a message, then builds a floating icon and a
 * ground projection of two additive sprites, a circle and a symbol. Each frame it bobs the icon,
 * spins the two ground sprites in opposite directions and fades the whole mobile once the first
 * blink date has passed. The deserialisation must run before the loop, since it sets the three
 * sprite pointers the loop writes to.
 */
#include "game/_monde/_mobile/types/MobileTemoignageTRK.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/AplatMobileTRK.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/system/clock.hpp"
#include "shared/outils/Mathematiques.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

constexpr double kDeuxPi = 2 * std::numbers::pi;

// Centred anchor and additive blending, so each ground image turns about its middle and brightens
// whatever lies under it.
scene::Sprite& imageCentree(scene::Container& parent, const std::string& lien) {
  auto sprite = std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante(lien));
  sprite->anchor.set(0.5F, 0.5F);
  sprite->blendMode = scene::BlendMode::Add;
  return parent.addChild(std::move(sprite));
}

}  // namespace

void MobileTemoignageTRK::deserialisationSupplementaire(ChaineOctet& msg) {
  codeTemoignage = msg.l8();
  const double maintenant = platform::nowMs();
  // Both delays are signed 32-bit offsets, turned into dates on the platform clock at the moment
  // the message is read.
  dateClignotement = maintenant + msg.l32s();
  dateClignotementRapide = maintenant + msg.l32s();
  const std::string code = std::to_string(codeTemoignage);

  auto sprite = std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante("interface/temoignage/" + code + ".png"));
  sprite->scale.set(1.5F, 1.5F);
  // Anchored at the bottom middle, so the icon's foot sits on the mobile's position before the
  // loop lifts it.
  sprite->anchor.set(0.5F, 1);
  icone = &addChild(std::move(sprite));

  auto projection = std::make_unique<AplatMobileTRK>();
  projection->disparitionAlpha = true;
  cercleSol = &imageCentree(*projection, "interface/temoignage/s" + code + "_1.png");
  symboleSol = &imageCentree(*projection, "interface/temoignage/s" + code + "_2.png");
  // Taking cosRapide as a cosine, a pulse runs between 0.4 and 1.0: at t = seconde + 250 the angle
  // is π, giving 0.4, so the fast phase repeats every 500 ms and the slow one every 1000 ms.
  symboleSol->alpha = 0.6F;
  ajouterAplatMobile(std::move(projection));
}

double MobileTemoignageTRK::opaciteA(double t, double premiere, double seconde) {
  if (t >= seconde) return Mathematiques::cosRapide((t - seconde) * kDeuxPi / 1000 * 2) * 0.3 + 0.7;
  if (t >= premiere) return Mathematiques::cosRapide((t - premiere) * kDeuxPi / 1000) * 0.3 + 0.7;
  return 1;
}

void MobileTemoignageTRK::boucleSupplementaire(double t, double) {
  // Before the first date the opacity is left as it stands.
  if (t >= dateClignotement) alpha = static_cast<float>(opaciteA(t, dateClignotement, dateClignotementRapide));
  // Bobs the icon between 30 and 40 units above the anchor; the absolute value gives a bounce
  // repeating every 250π ms, about 785 ms.
  icone->position.y = static_cast<float>(-30 - std::abs(Mathematiques::cosRapide(t / 250)) * 10);
  // fmod keeps the angle within one turn as t grows; the circle turns one radian every 7 s and the
  // symbol the other way, one every 5 s.
  cercleSol->rotation = static_cast<float>(std::fmod(t / 7000, kDeuxPi));
  symboleSol->rotation = static_cast<float>(-std::fmod(t / 5000, kDeuxPi));
}

}  // namespace lks
