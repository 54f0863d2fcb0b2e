#pragma once

#include <memory>

#include "platform/scene/container.hpp"

namespace lks {

// A scene subtree shown on the scene's interface layer when the game has one, and kept by its owner
// otherwise (before the game has started, in tools and tests), so that it is built and animated the
// same either way. Its owner goes before the game stops, while the layer is still there.
class SuperpositionSceneTRK {
 public:
  SuperpositionSceneTRK();
  ~SuperpositionSceneTRK();
  SuperpositionSceneTRK(const SuperpositionSceneTRK&) = delete;
  SuperpositionSceneTRK& operator=(const SuperpositionSceneTRK&) = delete;

  scene::Container& racine() { return *racine_; }
  // At the back of the layer, or on top.
  void ajouter(bool derriere);
  void retirer();
  bool estAjoutee() const { return !possedee_ && !vie_.expired(); }

 private:
  std::unique_ptr<scene::Container> possedee_;
  scene::Container* racine_;
  std::weak_ptr<const void> vie_;
};

}  // namespace lks
