/*
 * Draws a wheel of emotes around the pointer and animates them outward when it opens; a click on
 * one closes the wheel and sends its number. Each opening resets every sprite to the centre and
 * transparent, then registers a per-frame loop under NOM_BOUCLE that fermer removes again.
 */
#include "game/interfaces/panneaux/InterfaceEmoteTRK.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "platform/system/clock.hpp"
#include "shared/interface/UtilPIXI.hpp"

namespace lks {
namespace {

// Emote n's place on the circle: the first at the top, then clockwise.
scene::Point cible(int numero) {
  // Emote 1 gets angle -π/2, so cos 0 and sin -1 place it at (0, -RAYON), straight above the
  // centre; each next number adds one equal share of the full turn.
  const double angle = -std::numbers::pi / 2 + (numero - 1) * 2 * std::numbers::pi / InterfaceEmoteTRK::NOMBRE_EMOTES;
  return {static_cast<float>(InterfaceEmoteTRK::RAYON * std::cos(angle)),
          static_cast<float>(InterfaceEmoteTRK::RAYON * std::sin(angle))};
}

}  // namespace

InterfaceEmoteTRK::InterfaceEmoteTRK() {
  for (int numero = 1; numero <= NOMBRE_EMOTES; ++numero) {
    auto sprite = std::make_unique<scene::Sprite>(
        LKSTrek::recupTextureDistante("interface/emote/T" + std::to_string(numero) + ".png"));
    sprite->anchor = {0.5f, 0.5f};
    UtilPIXI::rendreElementCliquable(*sprite, [numero](scene::Container&) {
      fermer();
      // Numbers sent are 1-based, the same as in the texture names T1, T2 and so on.
      LKSTrek::envoyerSiLance(ProtoTRK::emoji(static_cast<std::uint8_t>(numero)));
    });
    emotes_[static_cast<std::size_t>(numero - 1)] = &roue().addChild(std::move(sprite));
  }
}

void InterfaceEmoteTRK::afficher() {
  if (!instance_) instance_.reset(new InterfaceEmoteTRK());
  instance_->initialisation();
}

bool InterfaceEmoteTRK::estAffiche() { return instance_ && instance_->superposition_.estAjoutee(); }

void InterfaceEmoteTRK::fermer() {
  if (!instance_) return;
  instance_->superposition_.retirer();
  if (MondeTRK::instance) MondeTRK::instance->supprimerBoucle(NOM_BOUCLE);
}

void InterfaceEmoteTRK::initialisation() {
  majPos();
  for (auto* emote : emotes_) {
    emote->position = {0, 0};
    emote->alpha = 0;
  }
  ouverture_ = platform::nowMs();
  superposition_.ajouter(false);
  if (MondeTRK::instance) MondeTRK::instance->ajouterBoucle(NOM_BOUCLE, [](double temps) {
    if (instance_) instance_->boucle(temps);
  });
}

void InterfaceEmoteTRK::boucle(double temps) {
  for (int i = 0; i < NOMBRE_EMOTES; ++i) {
    // Emote i starts DECALAGE_DEPART_MS × i after opening; later ones start later still, so the
    // loop stops at the first not yet due.
    if (temps - ouverture_ < DECALAGE_DEPART_MS * i) break;
    scene::Sprite& sprite = *emotes_[static_cast<std::size_t>(i)];
    const scene::Point place = cible(i + 1);
    // Each frame covers the fraction RAPPROCHEMENT of the remaining distance, so the sprite slows
    // as it nears its place.
    sprite.position.x += static_cast<float>(RAPPROCHEMENT * (place.x - sprite.position.x));
    sprite.position.y += static_cast<float>(RAPPROCHEMENT * (place.y - sprite.position.y));
    sprite.alpha += static_cast<float>(RAPPROCHEMENT * (1 - sprite.alpha));
  }
}

void InterfaceEmoteTRK::majPos() {
  roue().position = {static_cast<float>(LKSTrek::SOURIS_X), static_cast<float>(LKSTrek::SOURIS_Y)};
}

}  // namespace lks
