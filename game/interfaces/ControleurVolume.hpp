#pragma once

#include <functional>
#include <string>

#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"

namespace lks {

// A volume slider: a ramp that grows with the value over a gauge picture, and a handle dragged along
// it. The value runs from 0 to 1 in steps of 0.01 when dragged.
class ControleurVolume : public I_Conteneur {
 public:
  using FonctionChangement = std::function<void(double valeur)>;

  static constexpr double LARGEUR_CONTROLEUR = 149;
  static constexpr double HAUTEUR_CONTROLEUR = 27;
  static constexpr double POSITION_CANVAS_Y = 32;
  static constexpr double POSITION_TIRETTE_Y = -2;
  static constexpr double POS_DECALAGE_COIN_HAUT_GAUCHE_X = 2;
  static constexpr double DECALAGE_COIN_HAUT_GAUCHE_Y = 3;
  static constexpr double DEPART_TIRETTE_X = -2;
  static constexpr double LONGUEUR_TIRETTE_X = 154;
  static constexpr const char* COULEUR_RAMPE = "#44662C";

  ControleurVolume();

  double valeur = 0;
  FonctionChangement fonctionChangement;
  I_Image fond;
  // The ramp's surface: a filled box clipped to the ramp's outline.
  dom::Node surface;
  I_Image tirette;

  // Clamps to 0…1, moves the handle, redraws, and with actionChangement tells the change function.
  ControleurVolume& changerPosition(double pourcentage, bool actionChangement = true);
  double recupValeur() const { return valeur; }
  ControleurVolume& definirFonctionChangement(FonctionChangement fonction);

  // The ramp's outline for a value, as a CSS polygon in the surface's pixels.
  static std::string contourRampe(double valeur);

 private:
  void deplacementTirette(double gauche);
};

}  // namespace lks
