#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/interfaces/SuperpositionSceneTRK.hpp"
#include "platform/system/clock.hpp"

namespace lks {

class AnimMath;
class ProtoMZelk;
namespace scene {
class Graphics;
class Sprite;
class Text;
}  // namespace scene

// The experience bar: shown on each experience gain, it fills from the experience before to the one
// after (announcing a new level the first time it passes a full level), then fades away by itself.
class BarreXPTRK {
 public:
  static constexpr std::uint32_t COULEUR_FOND = 0x1E140F;
  static constexpr std::uint32_t COULEUR = 0x60A52F;
  static constexpr double LARGEUR_TOTALE = 549;
  static constexpr double LARGEUR_BARRE = 530;
  static constexpr double HAUTEUR_BARRE = 26;
  static constexpr double DUREE_APPARITION_MS = 400;
  static constexpr double DUREE_REMPLISSAGE_MS = 2000;
  static constexpr double DELAI_FERMETURE_MS = 5000;
  static constexpr double DUREE_DISPARITION_MS = 600;

  static void initialisationPaquets(ProtoMZelk& protocole);
  // A full level of 0 or less cannot be drawn: the gain is then left out with a console line.
  static void afficher(std::int32_t gain, std::int32_t enCours, std::int32_t max, std::uint16_t niveauAvant,
                       std::uint16_t niveauApres);
  static BarreXPTRK* instance() { return instance_.get(); }
  // Only a fresh start of tests and tools takes the bar away.
  static void detruire() { instance_.reset(); }

  ~BarreXPTRK();
  BarreXPTRK(const BarreXPTRK&) = delete;
  BarreXPTRK& operator=(const BarreXPTRK&) = delete;

  // Ignored while closing or when not shown.
  void fermer();

  bool estAffichee() const { return estAffichee_; }
  bool estEnFermeture() const { return estEnFermeture_; }
  scene::Container& racine() { return superposition_.racine(); }
  const scene::Text& texteNombre() const { return *texteNombre_; }
  const scene::Text& texteNiveau() const { return *texteNiveau_; }
  // The filled part of the bar, 0 to 1.
  double remplissage() const;
  const scene::Sprite& halo() const { return *halo_; }

 private:
  BarreXPTRK();
  void initialisation(std::int32_t gain, std::int32_t enCours, std::int32_t max, std::uint16_t niveauAvant,
                      std::uint16_t niveauApres);
  void defRemplissage(double part);
  void arreterAnimations();
  void retirer();

  static inline std::unique_ptr<BarreXPTRK> instance_;

  SuperpositionSceneTRK superposition_;
  scene::Graphics* remplissage_ = nullptr;
  scene::Sprite* halo_ = nullptr;
  scene::Text* texteNombre_ = nullptr;
  scene::Text* texteNiveau_ = nullptr;
  bool estAffichee_ = false;
  bool estEnFermeture_ = false;
  std::shared_ptr<AnimMath> apparition_, progression_, disparition_;
  std::optional<platform::TimerId> fermetureAuto_;
};

}  // namespace lks
