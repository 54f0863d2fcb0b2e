#pragma once

#include <memory>
#include <vector>

#include "game/interfaces/SuperpositionSceneTRK.hpp"

namespace lks {

class ConteneurAnime;
class MsgZelk;
class ProtoMZelk;
namespace scene {
class Sprite;
}

// The reward burst: the rewards fall one after another onto a strip in the middle of the screen over
// a flame effect, the world shaking at each first impact; once the last has landed a click anywhere
// takes the burst away. Each message rebuilds it.
class InterfaceRecompense {
 public:
  static constexpr double HAUTEUR_RECOMPENSES = 200;
  static constexpr double MARGE_COTE = 250;
  static constexpr double UNITE_MAX = 200;
  static constexpr double ECART_DEPARTS_MS = 250;

  static void initialisationPaquets(ProtoMZelk& protocole);
  // No reward: nothing is shown.
  static void afficher(MsgZelk& message);
  static InterfaceRecompense* instance() { return instance_.get(); }
  static void fermer() { instance_.reset(); }

  InterfaceRecompense(const InterfaceRecompense&) = delete;
  InterfaceRecompense& operator=(const InterfaceRecompense&) = delete;
  ~InterfaceRecompense();

  scene::Container& racine() { return superposition_.racine(); }
  scene::Container& bande() { return *bande_; }
  scene::Sprite& zoneEffet() { return *zoneEffet_; }
  const std::vector<ConteneurAnime*>& conteneurs() const { return conteneurs_; }
  double unite() const { return unite_; }
  bool estCliquable() const { return bande_->interactive; }

 private:
  InterfaceRecompense() = default;
  void construire(std::vector<class RecompenseTRK> recompenses);

  static inline std::unique_ptr<InterfaceRecompense> instance_;

  SuperpositionSceneTRK superposition_;
  scene::Sprite* zoneEffet_ = nullptr;
  scene::Container* bande_ = nullptr;
  std::vector<ConteneurAnime*> conteneurs_;
  double unite_ = 0;
};

}  // namespace lks
