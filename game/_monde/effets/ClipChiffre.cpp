/*
 * Makes the floating numbers of damage and healing. Each number gets a style cached per type, a
 * starting point shifted to one side of the hit, and a random rise drawn from `alea`. Every frame,
 * `boucle` projects the world point through the camera again, so the number follows the view. Over
 * the appearance time it grows and rises to its full offset; over the disappearance time it fades
 * and shrinks where it stands.
 */
#include "game/_monde/effets/ClipChiffre.hpp"

#include <cstdlib>
#include <map>
#include <string>

#include "game/_monde/CameraTRK.hpp"
#include "shared/outils/affichage/animation/Mouvement.hpp"

namespace lks {
namespace {

// World units added to or taken from x before projection, so the number starts beside the point
// rather than on it.
constexpr double kEcartPoint = 30;

}  // namespace

// Types 2 to 5 have colours of their own; any type not listed falls to the default.
std::uint32_t ClipChiffre::couleur(int type) {
  switch (type) {
    case TYPE_DEGAT_JOUEUR: return 0xFF2E00;
    case TYPE_SOIN: return 0x33D071;
    case TYPE_PHYSIQUE: return 0xFFC400;
    case 2: return 0xFF7400;
    case 3: return 0x8CF8FF;
    case 4: return 0xA05CD8;
    case 5: return 0x4556FF;
    default: return 0xFF9000;
  }
}

const scene::TextStyle& ClipChiffre::style(int type) {
  // The map lives for the whole program, so each type's style is built once. References into a
  // std::map stay valid when other types are added later.
  static std::map<int, scene::TextStyle> styles;
  // `try_emplace` inserts a default style only when the type is absent, and `nouveau` says whether
  // it still has to be filled.
  auto [it, nouveau] = styles.try_emplace(type);
  if (nouveau) {
    scene::TextStyle& s = it->second;
    s.fontFamily = "police-nom,Verdana";
    s.align = scene::TextAlign::Center;
    s.fontSize = 20;
    s.fill = couleur(type);
    s.stroke = 0x000000;
    s.strokeThickness = 5;
  }
  return it->second;
}

ClipChiffre::ClipChiffre(int valeur, int typeChiffre, double x, double y, bool droite, double maintenant,
                         const std::function<double()>& alea)
    : posX(x + (droite ? kEcartPoint : -kEcartPoint)), posY(y), type(typeChiffre), depart_(maintenant) {
  // With `alea` in [0, 1), the sideways force is in [30, 80) and the rise in (-110, -50]. For
  // example, 0.5 and 0.5 give a force of 55 (so -55 to the left) and a rise of -80.
  const double force = 30 + alea() * 50;
  decalageX = droite ? force : -force;
  decalageY = -(50 + alea() * 60);
  // The absolute value is shown: the colour, not a sign, tells damage from healing.
  texte = &addChild(std::make_unique<scene::Text>(std::to_string(std::abs(valeur)), style(type)));
  texte->anchor.set(0.5F, 0.5F);
  // It starts invisible and at zero size, so nothing shows before the first `boucle`.
  alpha = 0;
  scale.set(0, 0);
}

bool ClipChiffre::boucle(double temps, const CameraTRK& camera) {
  const double ecoule = temps - depart_;
  if (ecoule >= DUREE_APPARITION + DUREE_DISPARITION) return false;
  double montee = 1, visibilite = 1;
  // Over the first 1500 ms, one easeOutExpo curve drives both the offset and the visibility.
  // Afterwards the offset stays full while the visibility falls by easeInExpo over 300 ms, so the
  // total life is 1800 ms.
  if (ecoule < DUREE_APPARITION) {
    montee = visibilite = Mouvement::easeOutExpo(ecoule, 0, 1, DUREE_APPARITION);
  } else {
    visibilite = 1 - Mouvement::easeInExpo(ecoule - DUREE_APPARITION, 0, 1, DUREE_DISPARITION);
  }
  // When the point cannot be projected, the number keeps its last screen position.
  if (const auto point = camera.projeter(posX, posY)) {
    position.set(static_cast<float>(point->u + decalageX * montee), static_cast<float>(point->v + decalageY * montee));
  }
  alpha = static_cast<float>(visibilite);
  scale.set(static_cast<float>(visibilite), static_cast<float>(visibilite));
  return true;
}

}  // namespace lks
