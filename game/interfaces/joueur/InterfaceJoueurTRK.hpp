#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "game/gameplay/equipement/EquipementTRK.hpp"
#include "game/interfaces/joueur/PopupEquipementTRK.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_Bouton.hpp"
#include "shared/interface/rovudaz/elements/I_BoutonEtat.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/interface/rovudaz/elements/I_ImagePixi.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"

namespace lks {

class MsgZelk;
class ProtoMZelk;
struct FicheJoueurTRK;

// The player sheet: name and tag, registration date, gender, tribe, level, pets and title, with the
// buttons of the own sheet (talents, inventory, make-up, title choice) or of another player's (trade).
// The server decides whether editing is allowed. The equipment popup opens over it.
class InterfaceJoueurTRK : public I_Conteneur {
 public:
  static constexpr int LARGEUR = 800;
  static constexpr int LARGEUR_IMAGE = 337;
  static constexpr int HAUTEUR_IMAGE = 310;
  static constexpr const char* COULEUR_VALEUR = "#7BBD40";

  // The sheet (128, 53) and the equipment choice (128, 87).
  static void initialisationPaquets(ProtoMZelk& protocole);
  // Reads the whole record, then fills the sheet (created once) and shows it.
  static void afficher(MsgZelk& message);
  // Reads the whole choice, then opens the popup when the sheet exists.
  static void afficherEquipements(MsgZelk& message);
  // The title the server now shows, selected in the list without sending anything.
  static void changementTitre(std::uint16_t codeTitre);
  static bool estAffiche();
  static void fermer();
  static InterfaceJoueurTRK* instance() { return instance_.get(); }
  static void detruire() { instance_.reset(); }

  bool localPlayer = false;
  bool modificationPossible = false;
  bool peutChangerEquipements = false;
  std::int32_t playerId = 0;
  std::map<std::uint8_t, EquipementTRK> equipementsEnCours;

  I_Bouton btnTalents;
  I_Bouton btnInventory;
  I_BoutonEtat btnMaquillage;
  I_Image iconeMetierPrincipal;
  I_Image iconeMetierSecondaire;
  I_Image fond;
  // The character with its look and weapons, and its pet; none in a client that cannot draw.
  std::unique_ptr<I_ImagePixi> imagePixi;
  I_Texte champPseudo;
  I_Texte champHashTag;
  I_Texte champInscriptions;
  I_Texte champGenre;
  I_Texte champTribu;
  I_Texte champNiveau;
  I_Texte champNbFamiliers;
  I_Texte champTitreEnCours;
  I_Conteneur ligneGenre;
  I_Conteneur ligneTribu;
  I_Element selecteurTitreEnCours;
  std::unique_ptr<PopupEquipementTRK> popupSelectionEquipement;

 private:
  InterfaceJoueurTRK();
  void initialisation(FicheJoueurTRK& fiche);
  void dessinerPersonnage(FicheJoueurTRK& fiche);
  void remplirTitres(const FicheJoueurTRK& fiche);
  void afficherEquipementsSlot(std::uint8_t slot, PopupEquipementTRK::Groupes groupes,
                               std::set<std::uint16_t> nonEquipables, std::uint16_t codeEnCours);
  void fermerPopup();
  I_Conteneur& ligneDetail(const std::string& cleTitre, I_Texte& valeur);

  static inline std::unique_ptr<InterfaceJoueurTRK> instance_;
};

}  // namespace lks
