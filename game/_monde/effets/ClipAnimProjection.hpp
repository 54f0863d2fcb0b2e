#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/_monde/effets/MarqueSolTRK.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace lks {

namespace scene {
class Renderer;
class Ticker;
}  // namespace scene

// An animation clip lying on the ground: the clip's frames are drawn ahead of time, then played here
// one texture at a time.
class ClipAnimProjection : public MarqueSolTRK {
 public:
  // Without a renderer, frames not drawn yet never will be: nothing shows and the effect is over at once.
  ClipAnimProjection(std::unique_ptr<ClipAnim> source, scene::Renderer* rendu, scene::Ticker* ticker = nullptr);

  void defPosition(double x, double y);
  void declencheurFinAnim(std::function<void()> fonction) { finAnim = std::move(fonction); }
  // False once destruction was asked (by the end action, or a clip that does not loop has played),
  // or when it has nothing to play.
  bool boucle(double temps, double delta) override;

  std::unique_ptr<ClipAnim> clipSource;
  bool jouerEnBoucle = true;
  double vitesseLecture = 1;
  double imageDecimale = 0;
  int imageEnCours = -1;
  int nombreImage = 0;
  bool destructionRequise = false;
  std::function<void()> finAnim;

 private:
  bool pret_ = false;
  double derniereBoucle_ = 0;
};

}  // namespace lks
