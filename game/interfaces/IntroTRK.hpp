#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/interfaces/intro/PersonnageIntroTRK.hpp"
#include "platform/scene/sprite.hpp"
#include "shared/interface/ChargeurImagesZelk.hpp"
#include "shared/interface/SceneCadreeZelk.hpp"
#include "shared/outils/son/Son.hpp"

namespace lks {

// The title scene between the publisher's logo and the login window: a painted background, five
// characters dropping in one after the other, the grass in front and the game's logo falling on top
// and floating. It never ends by itself: the first press fades it out and calls `fin`.
class IntroTRK : public SceneCadreeZelk {
 public:
  static inline IntroTRK* instance = nullptr;
  static constexpr const char* MUSIQUE_INTRO = "sounds/intro";  // in the web host's resources folder

  static constexpr float LOGO_X = 960;
  static constexpr float LOGO_Y_DEPART = -20;
  static constexpr float LOGO_Y = 460;
  static constexpr double PERIODE_FLOTTEMENT = 1500;  // ms per radian of the logo's bobbing

  // Fitted to the scene's current size; the pictures start loading at once.
  explicit IntroTRK(std::function<void()> fin);
  ~IntroTRK() override;

  // Starts the animation once the pictures are there; nothing when the scene is gone or ending.
  void lancement();

  bool finEnCours() const { return finEnCours_; }
  scene::Container& conteneur() const { return *conteneur_; }
  scene::Container& conteneurPerso() const { return *conteneurPerso_; }
  // Empty until the pictures are there: the characters from the back to the front, and the logo.
  const std::vector<PersonnageIntroTRK*>& personnages() const { return personnages_; }
  scene::Sprite* logo() const { return logo_; }

 private:
  template <typename Personnage>
  void ajouterPersonnage();
  void ajouterDecor(const char* image);
  void animerPersonnage(PersonnageIntroTRK& personnage);
  void atterrir(PersonnageIntroTRK& personnage);
  void animerLogo();
  void eclair(scene::Sprite& sprite);
  void deplacer(scene::Sprite& sprite, scene::Point arrivee, double duree, Mouvement::Fonction mouvement,
                std::function<void(double)> enPlus = nullptr, std::function<void()> fin = nullptr,
                double decalage = 0);
  void boucle(double maintenant);
  void terminer();
  static void relancerMusiqueIntro();

  bool finEnCours_ = false;
  scene::Container* conteneur_;
  scene::Container* conteneurPerso_;
  std::shared_ptr<Son> musiqueSabre_;
  std::vector<PersonnageIntroTRK*> personnages_;
  scene::Sprite* logo_ = nullptr;
  std::optional<double> debutFlottement_;
  std::function<void()> fonctionFin_;
  std::size_t surAppui_ = 0;
  ChargeurImagesZelk chargeur_;
};

}  // namespace lks
