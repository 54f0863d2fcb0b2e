#pragma once

#include <array>
#include <memory>

#include "game/interfaces/SuperpositionSceneTRK.hpp"
#include "platform/scene/sprite.hpp"

namespace lks {

// The emote wheel: ten emotes that fly out from the pointer to a circle around it, one after the
// other; clicking one closes the wheel and asks the server to show it over the player.
class InterfaceEmoteTRK {
 public:
  static constexpr int NOMBRE_EMOTES = 10;
  static constexpr double RAYON = 50;
  static constexpr double DECALAGE_DEPART_MS = 10;  // between one emote's start and the next's
  static constexpr double RAPPROCHEMENT = 0.2;      // of the way to the target, each frame
  static constexpr const char* NOM_BOUCLE = "InterfaceEmoteTRK";

  // Opens the wheel at the pointer, starting the fly-out again when it was open.
  static void afficher();
  static bool estAffiche();
  static void fermer();
  static InterfaceEmoteTRK* instance() { return instance_.get(); }
  // Only a fresh start of tests and tools forgets the wheel.
  static void detruire() { instance_.reset(); }

  InterfaceEmoteTRK(const InterfaceEmoteTRK&) = delete;
  InterfaceEmoteTRK& operator=(const InterfaceEmoteTRK&) = delete;

  void initialisation();
  // One frame: the emotes that have started move toward their places and appear.
  void boucle(double temps);
  // The wheel's centre at the pointer.
  void majPos();

  scene::Container& roue() { return superposition_.racine(); }
  scene::Sprite& emote(int numero) { return *emotes_.at(static_cast<std::size_t>(numero - 1)); }

 private:
  InterfaceEmoteTRK();

  static inline std::unique_ptr<InterfaceEmoteTRK> instance_;

  SuperpositionSceneTRK superposition_;
  std::array<scene::Sprite*, NOMBRE_EMOTES> emotes_{};
  double ouverture_ = 0;
};

}  // namespace lks
