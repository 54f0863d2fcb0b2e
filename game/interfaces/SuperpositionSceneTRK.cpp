/*
 * Owns a scene container until it is added to the game's interface layer. After that it keeps only
 * a raw pointer and a weak lifetime handle, and takes the subtree back when it is removed. If the
 * layer dies first, the lifetime handle expires and the subtree is treated as gone.
 */
#include "game/interfaces/SuperpositionSceneTRK.hpp"

#include "game/_lksTrek/LKSTrek.hpp"

namespace lks {

SuperpositionSceneTRK::SuperpositionSceneTRK()
    : possedee_(std::make_unique<scene::Container>()), racine_(possedee_.get()) {}

SuperpositionSceneTRK::~SuperpositionSceneTRK() { retirer(); }

void SuperpositionSceneTRK::ajouter(bool derriere) {
  scene::Container* couche = LKSTrek::instance ? LKSTrek::instance->coucheInterfacePixi() : nullptr;
  if (couche == nullptr) return;
  retirer();
  if (!possedee_) return;  // the layer that held it has gone, and the subtree with it
  // The container's lifetime token is kept so that later calls can tell whether the layer still
  // holds the subtree or has destroyed it.
  vie_ = racine_->lifetime();
  if (derriere) {
    couche->addChildAt(std::move(possedee_), 0);
  } else {
    couche->addChild(std::move(possedee_));
  }
}

void SuperpositionSceneTRK::retirer() {
  // Nothing to do if this object already owns the subtree, or if the subtree was destroyed with
  // its layer.
  if (possedee_ || vie_.expired()) return;
  possedee_ = racine_->parent()->removeChild(*racine_);
}

}  // namespace lks
