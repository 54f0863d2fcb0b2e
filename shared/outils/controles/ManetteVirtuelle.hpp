#pragma once

#include <functional>
#include <memory>
#include <numbers>

#include "platform/scene/container.hpp"

namespace lks::scene {
class Sprite;
class Texture;
}  // namespace lks::scene

namespace lks {

// The on-screen touch pad of the mobile build: a stick in a ring. A finger put on it is followed until
// it lifts; every displayed frame the pad reports an angle (radians, screen orientation) and a force
// from 0 to 1, with dead zones near the centre and the rim.
class ManetteVirtuelle : public scene::Container {
 public:
  using Deplacement = std::function<void(double angle, double force)>;

  ManetteVirtuelle(double rayon, std::shared_ptr<scene::Texture> fond, std::shared_ptr<scene::Texture> stick,
                   Deplacement deplacement);

  // Fractions of the radius: below the inner one the force is 0, beyond the outer one it is 1.
  ManetteVirtuelle& defAngleMort(double interieur = 0.2, double exterieur = 0.8,
                                 double direction = std::numbers::pi * 0.1);
  // Off ends the current touch.
  void activer(bool oui = true);

  // A finger, in the coordinates of the pad's parent. A touch counts only when it starts on the pad
  // while no other is followed; returns whether this one is now followed.
  bool debutToucher(double x, double y);
  void deplacerToucher(double x, double y);
  void finToucher();

  // One displayed frame: reports the finger's angle and force and eases the stick towards it.
  void boucle();

  double rayon;
  scene::Sprite* clipFond = nullptr;
  scene::Sprite* clipStick = nullptr;
  Deplacement retourDeplacement;
  bool estActif = false;
  bool deplacementEnCours = false;
  double mouseX = 0, mouseY = 0;  // the finger's offset from the pad's centre, pixels
  double posCibleX = 0, posCibleY = 0;
  double vitesseDeplacement = 0;
  double angleMortInterieur = 0.2;
  double angleMortExterieur = 0.8;
  double angleMortDirection = std::numbers::pi * 0.1;  // kept for the settings' sake; no direction snaps
};

}  // namespace lks
