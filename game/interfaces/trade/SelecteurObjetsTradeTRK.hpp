#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/interfaces/objets/CaseObjetTRK.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_Bouton.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"

namespace lks {

// The item picker of the trade window: a dimmed overlay over the whole page with the player's items;
// choosing one hands it to `choix` and closes the picker. Item 0 is never offered.
class SelecteurObjetsTradeTRK : public I_Conteneur {
 public:
  using Choix = std::function<void(const ObjetInventaireTRK&)>;
  static constexpr int TAILLE_CASE = 80;

  SelecteurObjetsTradeTRK(const std::vector<ObjetInventaireTRK>& inventaire, Choix choix);

  void afficher();
  void fermer();
  bool estAffiche() const { return static_cast<bool>(elementHTML.parent()); }

  I_Conteneur panneau;
  I_Texte titre;
  I_Conteneur grille;
  I_Bouton boutonFermer;

 private:
  std::vector<std::unique_ptr<CaseObjetTRK>> cases_;
};

}  // namespace lks
