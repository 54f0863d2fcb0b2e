/*
 * Builds the equipment choice window for one slot from grouped items, keeping the worn code and
 * the current selection. The constructor sorts each group, creates one icon per item in
 * indexIconesEquipement and wires clicks to choisir. Both the constructor and choisir end in
 * restyler, which redraws the selection borders, enables or disables Valider and rebuilds the
 * preview row through remplirConteneurEquipementEnCours. Valider, Annuler and the title bar all
 * end in the close callback supplied by the owner.
 */
#include "game/interfaces/joueur/PopupEquipementTRK.hpp"

#include <algorithm>
#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "shared/interface/Couleur.hpp"
#include "shared/interface/rovudaz/I_Tooltip.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"
#include "shared/outils/TradZelk.hpp"

namespace lks {
namespace {

constexpr const char* BORDURE_SELECTION = "2px solid #ffd74f";
constexpr const char* OMBRE_SELECTION = "0px 0px 8px #ffd74f";

// Searches every group in turn and returns nullptr when no offered item has the code, for example
// a worn item the server did not list.
const EquipementTRK* trouver(const PopupEquipementTRK::Groupes& groupes, std::uint16_t code) {
  for (const auto& [type, liste] : groupes) {
    for (const auto& equipement : liste) {
      if (equipement.code == code) return &equipement;
    }
  }
  return nullptr;
}

}  // namespace

// The selection starts on the worn item, so Valider starts disabled.
PopupEquipementTRK::PopupEquipementTRK(std::uint8_t slot_, Groupes groupes, std::set<std::uint16_t> nonEquipables,
                                       std::uint16_t codeEnCours_, Fermeture fermer)
    : slot(slot_),
      codeEnCours(codeEnCours_),
      selection(codeEnCours_),
      boutonValider(TradZelk::trad("$bouton.valider")),
      boutonAnnuler(TradZelk::trad("$bouton.annuler")),
      groupes_(std::move(groupes)),
      nonEquipables_(std::move(nonEquipables)),
      fermer_(std::move(fermer)) {
  modeFenetre(TradZelk::trad("$SlotEquipement" + std::to_string(slot)), [this](I_Conteneur&) { fermer_(); });
  defLargeurMin("30em").defLargeurMax("80vw").defHauteurMax("calc(80vh - 30px)");
  defCSS({{"position", "absolute"}, {"left", "50%"}, {"top", "calc(50% - 30px)"}, {"transform", "translate(-50%, -50%)"}});
  ligneEnCours.modeLigne(true, true);
  ligneEnCours.justifierEnfants("center");
  listeGroupes.activerAscenseur();
  // The map is ordered by key, so the non-weapon group (type 0) comes first and the weapon groups
  // follow by kind.
  for (auto& [type, liste] : groupes_) {
    std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
    auto& ligne = listeGroupes.creer<I_Conteneur>("ligne");
    // A weapon group shows its kind's icon and the other group shows the slot's icon. For example,
    // type 2 gives arme2.png, and type 0 in slot 5 gives equipement5.png.
    const std::string icone = type != 0 ? "interface/icones/arme" + std::to_string(type) + ".png"
                                        : "interface/icones/equipement" + std::to_string(slot) + ".png";
    auto& image = ligne.creer<I_Image>(LKSTrek::recupImageDistance(icone));
    image.defLargeur(EquipementTRK::TAILLE_ICONE).defHauteur(EquipementTRK::TAILLE_ICONE).defLargeurMin(EquipementTRK::TAILLE_ICONE);
    auto& grille = ligne.creer<I_Conteneur>();
    grille.defCSS({{"display", "grid"},
                   {"grid-template-columns", "repeat(auto-fill, minmax(80px, 1fr))"},
                   {"justify-items", "center"},
                   {"align-items", "center"},
                   {"background", "#00000050"},
                   {"overflow-y", "auto"},
                   {"width", "100%"}});
    for (const auto& equipement : liste) {
      // The map owns each icon, and restyler walks it to redraw the borders.
      auto& icone = *(indexIconesEquipement[equipement.code] = equipement.recupSpriteHTML(static_cast<SlotEquipementTRK>(slot)));
      icone.defCSS("border-radius", "7px");
      const std::uint16_t code = equipement.code;
      if (nonEquipables_.contains(code)) {
        // Mouse events stay on so the tooltip can show why the item is greyed, but no click
        // handler is attached.
        icone.activerSouris(true);
        icone.defCSS({{"cursor", "not-allowed"}, {"filter", "grayscale(1) brightness(0.5)"}});
        I_Tooltip::afficher(icone, TradZelk::trad("$profil.armeNonEquipable"));
      } else {
        icone.rendreCliquable([this, code](dom::Event&) { choisir(code); });
      }
      grille.ajouterElement(icone);
    }
    ligne.ajouterElement(image, grille);
    listeGroupes.ajouterElement(ligne);
  }
  boutonValider.defClique([this](dom::Event&) {
    LKSTrek::envoyer(ProtoTRK::selectionnerEquipement(slot, selection));
    fermer_();
  });
  boutonAnnuler.defClique([this](dom::Event&) { fermer_(); });
  auto& boutons = creer<I_Conteneur>("ligne");
  boutons.etirerContenu();
  boutons.ajouterElement(boutonValider, boutonAnnuler);
  ajouterElement(ligneEnCours, listeGroupes, boutons);
  // Draws the initial border on the worn item and builds the preview before the popup is shown.
  restyler();
}

void PopupEquipementTRK::choisir(std::uint16_t code) {
  // This repeats the constructor's check because choisir is public and can be called without a
  // click.
  if (nonEquipables_.contains(code)) return;
  // Clicking toggles the selection: with selection 12, clicking 12 gives 0 and clicking 15 gives
  // 15.
  selection = selection == code ? 0 : code;
  restyler();
}

void PopupEquipementTRK::restyler() {
  for (auto& [code, icone] : indexIconesEquipement) {
    const bool choisi = code == selection;
    icone->defCSS({{"border", choisi ? BORDURE_SELECTION : ""}, {"box-shadow", choisi ? OMBRE_SELECTION : ""}});
  }
  // For example, with item 12 worn, selecting 12 disables Valider, while clearing to 0 enables it
  // so the item can be taken off. With nothing worn, a selection of 0 disables it.
  boutonValider.desactiver(selection == codeEnCours);
  remplirConteneurEquipementEnCours();
}

void PopupEquipementTRK::remplirConteneurEquipementEnCours() {
  ligneEnCours.vider();
  // The old preview icon is released only after vider has taken it out of the row.
  iconeEnCours_.reset();
  const EquipementTRK* equipement = selection != 0 ? trouver(groupes_, selection) : nullptr;
  // When nothing is selected, or the selected code is not in the groups, the slot's placeholder
  // icon is shown.
  if (equipement == nullptr) {
    auto& image = ligneEnCours.creer<I_Image>(
        LKSTrek::recupImageDistance("interface/icones/equipement" + std::to_string(slot) + ".png"));
    image.defLargeur(EquipementTRK::TAILLE_ICONE).defHauteur(EquipementTRK::TAILLE_ICONE);
    ligneEnCours.ajouterElement(image);
    return;
  }
  iconeEnCours_ = equipement->recupSpriteHTML(static_cast<SlotEquipementTRK>(slot));
  auto& colonne = ligneEnCours.creer<I_Conteneur>();
  auto& nom = colonne.creer<I_Texte>(TradZelk::trad("$equipement." + std::to_string(equipement->code) + ".nom"));
  colonne.ajouterElement(nom);
  for (const auto& [code, valeurs] : equipement->stats) {
    TradZelk::Parametres parametres;
    for (const auto valeur : valeurs) parametres.push_back(std::to_string(valeur));
    // Each stat's values become the translation's parameters, in their order.
    auto& ligne = colonne.creer<I_Texte>(TradZelk::tradListe("$statequipement." + std::to_string(code), parametres));
    ligne.defTaille("0.85em").defCouleur(Couleur::ARGENT);
    colonne.ajouterElement(ligne);
  }
  ligneEnCours.ajouterElement(*iconeEnCours_, colonne);
}

}  // namespace lks
