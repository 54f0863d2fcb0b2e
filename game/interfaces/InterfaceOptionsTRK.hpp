#pragma once

#include <memory>
#include <string_view>

#include "game/interfaces/ControleurVolume.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_BoutonEtat.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"

namespace lks {

// The options window: the three volumes with their sliders, the effects, full screen and the
// player's own name. Created on first show and kept; each show refreshes it from the engines.
class InterfaceOptionsTRK {
 public:
  static constexpr double VOLUME_REACTIVATION = 0.7;

  // Shows the window (created once) refreshed, or detaches it.
  static void afficher(bool oui = true);
  static bool estAffiche();
  static InterfaceOptionsTRK* instance() { return instance_.get(); }
  // A fresh start of tests and tools.
  static void detruire() { instance_.reset(); }

  // Keep the window in step with changes made elsewhere; nothing before it was first created.
  static void cocherPleinEcran(bool oui);
  static void changerVolumeGlobal(double volume);
  static void changerVolumeMusique(double volume);
  static void changerVolumeFX(double volume);

  I_Conteneur fenetre;
  ControleurVolume controleurGlobal, controleurMusique, controleurFX;
  I_Image imageGlobal, imageMusique, imageFX;
  I_BoutonEtat caseLumiere, caseEau, caseOptimAuto, casePleinEcran, casePseudo;

 private:
  InterfaceOptionsTRK();
  void rafraichir();
  // A framed group of label and control pairs.
  I_Conteneur& groupe(std::string_view titre);
  void ligne(I_Conteneur& groupe, std::string_view libelle, const ElementOuNoeud& controle);
  I_Conteneur& volume(I_Image& image, ControleurVolume& controleur);
  void preparerCase(I_BoutonEtat& boite, I_BoutonEtat::ActionEtat action);

  static inline std::unique_ptr<InterfaceOptionsTRK> instance_;
  I_Conteneur contenu_;
};

}  // namespace lks
