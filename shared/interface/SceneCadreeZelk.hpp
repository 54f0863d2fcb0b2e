#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/container.hpp"
#include "platform/scene/ticker.hpp"
#include "platform/system/clock.hpp"
#include "shared/outils/affichage/animation/AnimMath.hpp"

namespace lks {

// A scene drawn in a fixed design space of 1920 × 1080, fitted into the window with black bands
// around it, so that nothing beneath ever shows. Its tweens, timers and frame step end with it.
class SceneCadreeZelk : public scene::Container {
 public:
  static constexpr float LARGEUR = 1920;
  static constexpr float HAUTEUR = 1080;
  static constexpr float MARGE = 100;  // black drawn around the design space, behind the content

  ~SceneCadreeZelk() override;

  // Scales the design space to fit a window of largeur × hauteur and centres it.
  void changerTaille(double largeur, double hauteur);

 protected:
  // Throws ErreurZelk when the client has no frame ticker yet.
  SceneCadreeZelk();

  // Adds content above the black backdrop and under the bands.
  template <typename T>
  T& ajouterContenu(std::unique_ptr<T> enfant) {
    return addChildAt(std::move(enfant), childCount() - kBandes);
  }

  // Calls `fonction` with values from `depart` to `fin` along `mouvement` over `duree` ms, after
  // `decalage` ms, then `finAnimation`.
  void animer(double duree, double depart, double fin, Mouvement::Fonction mouvement,
              std::function<void(double)> fonction, std::function<void()> finAnimation = nullptr,
              double decalage = 0);
  void apres(double ms, std::function<void()> action);
  // Calls `etape` with the wall-clock time once per displayed frame.
  void demarrerBoucle(std::function<void(double maintenant)> etape);
  // Takes the scene out of its parent, which frees it: nothing of it may be used afterwards.
  void retirer();

 private:
  static constexpr std::size_t kBandes = 4;

  std::vector<std::shared_ptr<AnimMath>> animations_;
  std::vector<platform::TimerId> minuteries_;
  scene::Ticker& ticker_;
  std::optional<std::size_t> boucle_;
};

}  // namespace lks
