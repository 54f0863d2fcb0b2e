#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_Bouton.hpp"
#include "shared/interface/rovudaz/elements/I_ChampTexte.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace lks {

class MsgZelk;
class ProtoMZelk;

// The stable: the player's pets, one cell each, to call out, call back or rename. A pet's id is its
// place in the server's list; the server says which one is out.
class InterfaceEcurie {
 public:
  struct Familier {
    std::uint8_t codeCreature = 0;
    std::string nom;
    std::unique_ptr<ClipAnim> clip;
    I_Conteneur* cellule = nullptr;
  };

  static void initialisationPaquets(ProtoMZelk& protocole);
  // Read whole before anything changes: a stable cut short leaves the one shown as it was.
  static void afficher(MsgZelk& message);
  static void fermer();
  // Both ignored before the stable was first shown.
  static void changerNom(std::uint16_t idFamilier, const std::string& nom);
  static void changerFamilierEnCours(std::uint16_t idFamilier);
  static InterfaceEcurie* instance() { return instance_.get(); }
  // Only a fresh start of tests and tools forgets the stable.
  static void detruire() { instance_.reset(); }

  InterfaceEcurie(const InterfaceEcurie&) = delete;
  InterfaceEcurie& operator=(const InterfaceEcurie&) = delete;

  // A click on a pet's cell: selects it, or unselects it when it was the selected one.
  void cliqueFamilier(int idFamilier);
  void cliqueAppel();
  void validerNom();

  I_Conteneur& fenetre() { return fenetre_; }
  I_Conteneur& vue() { return vue_; }
  I_ChampTexte& champNom() { return champNom_; }
  I_Bouton& boutonValider() { return boutonValider_; }
  I_Bouton& boutonAppel() { return boutonAppel_; }
  const std::vector<Familier>& listeFamiliers() const { return listeFamiliers_; }
  int idFamilierSelectionne() const { return idFamilierSelectionne_; }
  int idFamilierEnCours() const { return idFamilierEnCours_; }

 private:
  InterfaceEcurie();
  void construireListe();
  void deselectionner();
  void selectionner(int idFamilier);
  void majBoutonAppel();
  void montrerValider(bool oui);
  Familier* selection() { return existe(idFamilierSelectionne_) ? &listeFamiliers_[idFamilierSelectionne_] : nullptr; }
  bool existe(int idFamilier) const { return idFamilier >= 0 && idFamilier < static_cast<int>(listeFamiliers_.size()); }

  static inline std::unique_ptr<InterfaceEcurie> instance_;

  I_Conteneur fenetre_{"colonne"};
  I_Conteneur vue_{"colonne"};
  I_ChampTexte champNom_;
  I_Bouton boutonValider_;
  I_Texte description_;
  I_Conteneur liste_{"ligne"};
  I_Bouton boutonAppel_;
  std::vector<std::unique_ptr<I_Element>> apercus_;  // the pets' pictures in their cells
  std::unique_ptr<I_Element> apercuVue_;             // the selected pet's, large
  std::vector<Familier> listeFamiliers_;
  int idFamilierSelectionne_ = -1;
  int idFamilierEnCours_ = -1;
};

}  // namespace lks
