#pragma once

#include <optional>
#include <string>

#include "game/outils/HasardTRK.hpp"
#include "platform/scene/container.hpp"

namespace lks {

class MobileTRK;
namespace scene {
class Container;
class Text;
}  // namespace scene

// A chat line in a speech bubble beside a mobile's head. It pops in, stays a time that grows with the
// line, moves to the other side of the mobile when it would leave the screen on the right, and fades out.
class BulleChatTRK : public scene::Container {
 public:
  static constexpr int TAILLE_COIN = 16;
  static constexpr int LARGEUR_VIRGULE = 20;
  static constexpr int HAUTEUR_VIRGULE = 23;
  static constexpr int TAILLE_BORDURE_BULLE = 7;
  static constexpr const char* TEXTURE_FOND_BULLE = "interface/par9dialogue33.png";
  static constexpr const char* TEXTURE_VIRGULE = "interface/virgule.png";
  static constexpr double LARGEUR_TEXTE = 250;
  static constexpr double DECALAGE_X = 60;
  static constexpr double DUREE_APPARITION = 500;
  static constexpr double DUREE_DISPARITION = 250;
  static constexpr double DUREE_BASE = 4000;
  static constexpr double DUREE_PAR_CARACTERE = 100;
  static constexpr double DUREE_MAX = 10000;

  // Replaces the mobile's bubble; with `son`, the mobile says "plop".
  static BulleChatTRK& afficher(MobileTRK& mobile, const std::string& message, bool son = true);

  BulleChatTRK(MobileTRK& mobile, const std::string& message);

  // Called by the mobile's update.
  void boucle(double temps);
  // With `attendreAlphaNul`, fades out first; the mobile forgets it at once either way.
  void retirer(bool attendreAlphaNul = false);
  bool enRetrait() const { return debutRetrait_.has_value(); }

  double dureeAffichage() const { return dureeAffichage_; }
  double largeurFond() const { return largeurFond_; }
  double hauteurFond() const { return hauteurFond_; }
  const scene::Container& fond() const { return *fond_; }
  const scene::Text& texte() const { return *texte_; }

  // The draw of the bubble's height; tests fix it.
  static inline double (*hasard)() = &hasardTRK;

 private:
  // Draws the background once both shared pictures have arrived.
  void construireFond();
  void placer(bool traverse);

  MobileTRK& mobile_;
  scene::Container* fond_ = nullptr;
  scene::Text* texte_ = nullptr;
  double largeurFond_ = 0;
  double hauteurFond_ = 0;
  double dureeAffichage_ = 0;
  std::optional<double> debut_;
  std::optional<double> debutRetrait_;
  double dernierTemps_ = 0;
  bool traverse_ = false;
  bool fondConstruit_ = false;
};

}  // namespace lks
