#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "game/gameplay/equipement/EquipementTRK.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_Bouton.hpp"

namespace lks {

// The choice of the item worn in one slot: the items grouped by weapon kind (0 for the others), each
// group sorted by code; items that cannot be worn are greyed and take no click. Clicking an item
// selects it, or clears the selection when it was selected; validating sends the selection (0 takes
// the worn item off) and is possible only when it differs from the worn item.
class PopupEquipementTRK : public I_Conteneur {
 public:
  using Groupes = std::map<std::uint8_t, std::vector<EquipementTRK>>;
  using Fermeture = std::function<void()>;

  PopupEquipementTRK(std::uint8_t slot, Groupes groupes, std::set<std::uint16_t> nonEquipables,
                     std::uint16_t codeEnCours, Fermeture fermer);

  std::uint8_t slot;
  std::uint16_t codeEnCours;
  std::uint16_t selection;
  I_Conteneur ligneEnCours;
  I_Conteneur listeGroupes;
  I_Bouton boutonValider;
  I_Bouton boutonAnnuler;
  // Each item's icon by code.
  std::map<std::uint16_t, std::unique_ptr<I_Conteneur>> indexIconesEquipement;

  void choisir(std::uint16_t code);

 private:
  void remplirConteneurEquipementEnCours();
  void restyler();

  std::unique_ptr<I_Conteneur> iconeEnCours_;
  Groupes groupes_;
  std::set<std::uint16_t> nonEquipables_;
  Fermeture fermer_;
};

}  // namespace lks
