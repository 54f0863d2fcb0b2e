#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "game/interfaces/ModuleChargementTRK.hpp"

namespace lks {

class ClipAnim;

// Loads the pictures of a list of clips, one clip after the other, before the loading screen may end;
// the secondary text names each picture as it arrives. A picture that cannot be fetched counts as
// settled, so the step never waits for ever.
class ModuleChargementImageClipAnimTRK : public ModuleChargementTRK {
 public:
  static constexpr const char* TEXTE = "Getting images...";

  ModuleChargementImageClipAnimTRK();
  ~ModuleChargementImageClipAnimTRK() override;

  // Appends the clip, then each of its animations when it is a creature. The clips must outlive the step.
  void ajouterAnim(ClipAnim& clip);

  // What the secondary text shows for a picture: its file name without the query, or the whole
  // resource name when it has no folder.
  static std::string nomFichier(const std::string& adresse);

  void depart() override;
  void boucle(double temps) override;

 private:
  std::vector<ClipAnim*> liste_;
  std::size_t suivant_ = 0;
  bool prechargementEnCours_ = false;
  // Lets a late completion know the step is gone.
  std::shared_ptr<ModuleChargementImageClipAnimTRK*> vivant_;
};

}  // namespace lks
