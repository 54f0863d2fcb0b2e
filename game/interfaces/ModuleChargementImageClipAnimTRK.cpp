#include "game/interfaces/ModuleChargementImageClipAnimTRK.hpp"

#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace lks {

ModuleChargementImageClipAnimTRK::ModuleChargementImageClipAnimTRK()
    : vivant_(std::make_shared<ModuleChargementImageClipAnimTRK*>(this)) {}

ModuleChargementImageClipAnimTRK::~ModuleChargementImageClipAnimTRK() = default;

void ModuleChargementImageClipAnimTRK::ajouterAnim(ClipAnim& clip) {
  liste_.push_back(&clip);
  for (ClipAnim* animation : clip.listeAnim) {
    if (animation) liste_.push_back(animation);
  }
}

void ModuleChargementImageClipAnimTRK::depart() { InterfaceChargementTRK::defTexte(TEXTE); }

void ModuleChargementImageClipAnimTRK::boucle(double) {
  if (prechargementEnCours_) return;
  if (suivant_ >= liste_.size()) {
    estTermine = true;
    return;
  }
  ClipAnim& clip = *liste_[suivant_++];
  prechargementEnCours_ = true;
  clip.prechargement([vivant = std::weak_ptr(vivant_)] {
    if (const auto module = vivant.lock()) (*module)->prechargementEnCours_ = false;
  });
}

}  // namespace lks
