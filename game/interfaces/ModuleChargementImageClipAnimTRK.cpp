/*
 * Preloads the pictures of the queued clips in order, one clip per frame at most, and starts the
 * next clip only when the previous one reports it is done. A shared pointer that lives as long as
 * the step lets late callbacks see that the step is gone.
 */
#include "game/interfaces/ModuleChargementImageClipAnimTRK.hpp"

#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace lks {

ModuleChargementImageClipAnimTRK::ModuleChargementImageClipAnimTRK()
    : vivant_(std::make_shared<ModuleChargementImageClipAnimTRK*>(this)) {}

ModuleChargementImageClipAnimTRK::~ModuleChargementImageClipAnimTRK() = default;

void ModuleChargementImageClipAnimTRK::ajouterAnim(ClipAnim& clip) {
  liste_.push_back(&clip);
  // Null entries in the clip's animation list are skipped, so only real animations are queued.
  for (ClipAnim* animation : clip.listeAnim) {
    if (animation) liste_.push_back(animation);
  }
}

// Example: "img/perso/a.png?v3" gives "a.png". An address with no '/' comes back whole, query
// included.
std::string ModuleChargementImageClipAnimTRK::nomFichier(const std::string& adresse) {
  const std::string chemin = adresse.substr(0, adresse.find('?'));
  const std::size_t barre = chemin.rfind('/');
  return barre == std::string::npos ? adresse : chemin.substr(barre + 1);
}

void ModuleChargementImageClipAnimTRK::depart() { InterfaceChargementTRK::defTexte(TEXTE); }

void ModuleChargementImageClipAnimTRK::boucle(double) {
  // While a clip is still loading, each frame returns here without doing anything.
  if (prechargementEnCours_) return;
  if (suivant_ >= liste_.size()) {
    estTermine = true;
    return;
  }
  // `suivant_` moves forward before the preload starts, so each clip is asked for only once.
  ClipAnim& clip = *liste_[suivant_++];
  prechargementEnCours_ = true;
  const std::weak_ptr vivant(vivant_);
  clip.prechargement(
      [vivant] {
        // Only the completion callback clears the flag, so the next clip waits for it.
        if (const auto module = vivant.lock()) (*module)->prechargementEnCours_ = false;
      },
      [vivant](const std::string& adresse) {
        // Called once per picture as it arrives; the secondary text changes only while the step
        // still exists.
        if (!vivant.expired()) InterfaceChargementTRK::defTexteSecondaire(nomFichier(adresse));
      });
}

}  // namespace lks
