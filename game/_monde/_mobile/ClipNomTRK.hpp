#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/container.hpp"

namespace lks {

class ArmeTRK;
class MobileTRK;
class ProtoMZelk;

namespace scene {
class Sprite;
class Text;
class TilingSprite;
}  // namespace scene

// The tag above a mobile's head: its name, its title, its health bar with the markers of extra bars
// and its health icons. Drawn in the world's interface layer, placed each frame by the world.
class ClipNomTRK : public scene::Container {
 public:
  static constexpr std::uint32_t COULEUR_JOUEUR_PRINCIPAL = 0x62CA57;
  static constexpr std::uint32_t COULEUR_AUTRE = 0x669BCA;
  static constexpr std::uint32_t TEINTE_HAUSSE = 0x00FFFF;
  static constexpr std::uint32_t TEINTE_BAISSE = 0xFF1111;
  static constexpr double PAUSE_HAUSSE = 150;
  static constexpr double PAUSE_BAISSE = 300;

  explicit ClipNomTRK(MobileTRK& mobile);
  ~ClipNomTRK() override;

  // Health and title messages, and the local player's health icons.
  static void initialisationPaquets(ProtoMZelk& protocole);

  void defEchelle(double e = 1);
  // Shows the text before the first "#" in the style of the owner's kind.
  void afficherNom(const std::string& texte, std::uint32_t couleur = 0);
  void masquerNom();
  void afficherTitre(bool oui, std::uint16_t codeTitre = 0);
  // Stacks the parts upwards from the tag's origin: weapons, health, title, name.
  void replacerElement();
  // The icons of the weapons in hand, right then left; shown on the local player's tag only.
  void majArme(const ArmeTRK* droite, const ArmeTRK* gauche);
  void majIconeSante(bool principal, std::int8_t code);
  void majSante(int sante, int santeAvant, int santeMaximum, int barreVie, bool animation);
  void modeATerre(bool oui);
  // The health bar's animation.
  void boucle(double temps, double delta);
  // Every rendered frame: the cycling tint of a legendary name.
  void majAffichage(double secondes);

  // An enemy's bar colour by its number of bars.
  static std::uint32_t couleurEnnemi(int barreVie);
  // The rainbow name's tint: hue (seconds x 40) modulo 360, saturation 1, lightness 0.75.
  static std::uint32_t couleurArcEnCiel(double secondes);

  MobileTRK& mobile;
  double echelle = 1;
  std::string nom;
  scene::Text* champsPseudo = nullptr;
  scene::Text* champTitre = nullptr;
  scene::Container* conteneurArme = nullptr;
  scene::Container* conteneurSante = nullptr;
  scene::TilingSprite* barreSante = nullptr;
  scene::TilingSprite* barreSanteAnime = nullptr;
  scene::Sprite* haloSante = nullptr;
  scene::Container* conteneurBouclier = nullptr;
  std::vector<scene::Sprite*> listeBouclier;
  scene::Sprite* iconeGauche = nullptr;
  scene::Sprite* iconeDroite = nullptr;
  scene::Sprite* iconeMort = nullptr;
  double largeurBarre = 100;
  double hauteurBarre = 10;
  std::uint32_t couleurSante = COULEUR_AUTRE;
  int santeEnCours = 0;
  int santeMax = 0;
  int barreDeVieEnCours = 1;
  double pourcentageSanteEnCours = 1;
  double pourcentageSanteAnim = 1;
  double pourcentageSanteRequis = 1;
  double pauseBarreSante = 0;
  double pauseBarreSanteAnim = 0;
  double flashCouleur = 1;
  int nbImageSansAnim = 0;
  bool boucleRequise = false;
  bool nomArcEnCiel = false;
  double derniereBoucle = 0;

 private:
  bool estAutre() const;  // neither an enemy nor the local player
  void construireSante();
  void majMarqueurs(int barreVie);
  scene::Sprite& icone(scene::Sprite*& place);
  void poserHalo(double fraction, float alpha);
  void majCache(bool animation);
};

}  // namespace lks
