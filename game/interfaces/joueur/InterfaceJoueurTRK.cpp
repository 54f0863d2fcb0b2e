/*
 * Shows one player's sheet in a single window that is built once and refilled for each sheet the
 * server sends, and opens the equipment popup over it. afficher reads a FicheJoueurTRK and creates
 * the instance on first use. initialisation then copies the flags, draws the character and fills
 * the texts and the title list. afficherEquipements reads a ChoixEquipementTRK and hands the
 * grouped items to a PopupEquipementTRK. The button handlers read the stored localPlayer,
 * modificationPossible and playerId, so they act on the last sheet filled, and the popup is closed
 * before a new sheet or a new popup takes its place.
 */
#include "game/interfaces/joueur/InterfaceJoueurTRK.hpp"

#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/interfaces/joueur/FicheJoueurTRK.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/console.hpp"
#include "shared/interface/Couleur.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {
namespace {

// Text colour of the gender value: the first is used for gender 1, the second for gender 2.
constexpr const char* COULEUR_FILLE = "#FEB1FC";
constexpr const char* COULEUR_GARCON = "#98E2EB";

}  // namespace

void InterfaceJoueurTRK::initialisationPaquets(ProtoMZelk& protocole) {
  protocole.ajouterPaquet(ProtoTRK::C_INTERFACE_JOUEUR, &InterfaceJoueurTRK::afficher);
  protocole.ajouterPaquet(ProtoTRK::C_AFFICHER_EQUIPEMENTS, &InterfaceJoueurTRK::afficherEquipements);
}

// The gender and tribe rows are members rather than local rows because initialisation shows or
// hides them for each sheet, and the selector is read again on every change.
InterfaceJoueurTRK::InterfaceJoueurTRK() : ligneGenre("ligne"), ligneTribu("ligne"), selecteurTitreEnCours("select") {
  // Closing through the title bar only detaches the window, so the instance stays and the next
  // sheet reuses it.
  modeFenetre(TradZelk::trad("$texte.profil"), [](I_Conteneur&) { fermer(); });
  centrerAuto(0.5, 0.4);
  defLargeur(LARGEUR).defLargeurMax("90%").defHauteurMax("calc(90vh - 30px)");

  auto& rangee = creer<I_Conteneur>("ligne");
  rangee.justifierEnfants("space-around").alignementEnfants("flex-start");

  // Left: the picture with the job icons and the make-up toggle, the two buttons under it.
  auto& gauche = rangee.creer<I_Conteneur>();
  auto& image = gauche.creer<I_Conteneur>();
  image.defLargeur(LARGEUR_IMAGE).defHauteur(HAUTEUR_IMAGE);
  image.defCSS({{"position", "relative"}, {"border-radius", "10px"}, {"background", "#00000050"}, {"overflow", "hidden"}});
  fond.defCSS({{"position", "absolute"}, {"left", "0"}, {"top", "0"}, {"width", "100%"}, {"height", "100%"},
               {"object-fit", "cover"}});
  iconeMetierPrincipal.defCSS({{"position", "absolute"}, {"left", "-9px"}, {"top", "-7px"}});
  iconeMetierSecondaire.defCSS({{"position", "absolute"}, {"left", "31px"}, {"top", "-15px"}, {"transform", "scale(0.75)"}});
  // A missing picture leaves the place empty rather than a broken image.
  for (I_Image* image_ : {&fond, &iconeMetierPrincipal, &iconeMetierSecondaire}) {
    image_->erreurChargement([image_] { image_->defCSS("visibility", "hidden"); });
    image_->finChargement([image_] { image_->defCSS("visibility", ""); });
  }
  btnMaquillage.defCSS({{"position", "absolute"}, {"left", "0.5em"}, {"bottom", "0.5em"}});
  btnMaquillage.defFonctionClique([](bool coche) { LKSTrek::envoyer(ProtoTRK::majMaquillage(coche)); });
  // The background goes in first, and the Pixi canvas, job icons and make-up toggle follow it.
  // With absolute positioning, later siblings paint above earlier ones, so the character and icons
  // sit over the picture.
  image.ajouterElement(fond);
  // When the scene engine has no views, imagePixi stays null and dessinerPersonnage returns at
  // once.
  if (MoteurScene::instance().vues) {
    imagePixi = std::make_unique<I_ImagePixi>(LARGEUR_IMAGE, HAUTEUR_IMAGE);
    imagePixi->defCSS({{"position", "absolute"}, {"left", "0"}, {"top", "0"}, {"display", "block"}});
    imagePixi->activerSouris(true);
    // Every clip of the picture steps with the wall clock on each of its frames.
    imagePixi->ajouterBoucle([vue = imagePixi.get()](double) {
      // Until creerAppPixi has built a scene there is nothing to step.
      if (vue->scene == nullptr) return;
      const double maintenant = platform::nowMs();
      for (const auto& enfant : vue->scene->children()) {
        // Only ClipAnim children are stepped, and all of them get the same timestamp so the
        // character and pet stay in time; other children are skipped.
        if (auto* clip = dynamic_cast<ClipAnim*>(enfant.get())) clip->boucle(maintenant);
      }
    });
    image.ajouterElement(*imagePixi);
  }
  image.ajouterElement(iconeMetierPrincipal, iconeMetierSecondaire, btnMaquillage);
  auto& boutons = gauche.creer<I_Conteneur>("ligne");
  boutons.justifierEnfants("center");
  for (I_Bouton* bouton : {&btnTalents, &btnInventory}) {
    auto& icone = creer<I_Image>(LKSTrek::recupImageDistance("interface/talents.png"));
    bouton->ajouterIcone(icone);
    bouton->defCSS({{"padding", "0"}, {"padding-left", "0.3em"}, {"padding-right", "0.5em"}});
  }
  // On the own editable sheet this opens the talents, and on another player's sheet it asks to
  // trade with the stored playerId. On the own sheet without editing it does nothing, and
  // initialisation also disables the button in that case.
  btnTalents.defClique([this](dom::Event&) {
    if (!localPlayer) {
      LKSTrek::envoyer(ProtoTRK::sendTrade(playerId));
    } else if (modificationPossible) {
      LKSTrek::envoyer(ProtoTRK::interfaceTalent());
    }
  });
  // On another player's sheet this second button sends nothing: there is no friend request to send.
  btnInventory.defClique([this](dom::Event&) {
    if (localPlayer && modificationPossible) LKSTrek::envoyer(ProtoTRK::interfaceInventory());
  });
  boutons.ajouterElement(btnTalents, btnInventory);
  gauche.ajouterElement(image, boutons);

  // Right: the information column.
  auto& infos = rangee.creer<I_Conteneur>();
  infos.etirer();
  infos.defLargeurMin("10em").defCSS({{"background", "#00000050"}, {"width", "100%"}});
  auto& ligneNom = infos.creer<I_Conteneur>("ligne");
  ligneNom.defHauteur("3.5em").alignementEnfants("baseline");
  champPseudo.defPolice("police-nom,Verdana").defTaille("1.5em").defCouleur("#F79337");
  champHashTag.defTaille("0.8em").defCouleur("#7a6644");
  ligneNom.ajouterElement(champPseudo, champHashTag);
  champGenre.defCSS("display", "inline");
  auto& ligneDate = ligneDetail("$texte.dateInscription", champInscriptions);
  champInscriptions.defCouleur(COULEUR_VALEUR);
  auto& titreGenre = ligneGenre.creer<I_Texte>(TradZelk::trad("$texte.genre") + ": ");
  ligneGenre.ajouterElement(titreGenre, champGenre);
  auto& titreTribu = ligneTribu.creer<I_Texte>(TradZelk::trad("$texte.tribu") + ": ");
  champTribu.defCouleur("#BABD2F");
  ligneTribu.ajouterElement(titreTribu, champTribu);
  auto& ligneNiveau = ligneDetail("$profil.niveau", champNiveau);
  champNiveau.defCouleur(COULEUR_VALEUR);
  auto& ligneFamiliers = ligneDetail("$profil.familiers", champNbFamiliers);
  champNbFamiliers.defCouleur(COULEUR_VALEUR);
  auto& ligneTitre = infos.creer<I_Conteneur>("ligne");
  auto& titreTitre = ligneTitre.creer<I_Texte>(TradZelk::trad("$profil.titreEnCours"));
  champTitreEnCours.defCouleur(Couleur::BLEU).etirer();
  selecteurTitreEnCours.etirer();
  selecteurTitreEnCours.activerSouris(true);
  // An empty value, as before any option exists, is sent as title 0 so that std::stoul does not
  // throw.
  ecouter(selecteurTitreEnCours.elementHTML, "change", [this](dom::Event&) {
    const auto valeur = selecteurTitreEnCours.elementHTML.getString("value");
    LKSTrek::envoyer(ProtoTRK::changerTitre(static_cast<std::uint16_t>(std::stoul(valeur.empty() ? "0" : valeur))));
  });
  ligneTitre.ajouterElement(titreTitre, champTitreEnCours, selecteurTitreEnCours);
  infos.ajouterElement(ligneNom, ligneDate, ligneGenre, ligneTribu, ligneNiveau, ligneFamiliers, ligneTitre);
  rangee.ajouterElement(gauche, infos);
  ajouterElement(rangee);
}

// Builds a "Title: value" row from a translation key. The value text stays a member so that
// initialisation can refill it for each sheet.
I_Conteneur& InterfaceJoueurTRK::ligneDetail(const std::string& cleTitre, I_Texte& valeur) {
  auto& ligne = creer<I_Conteneur>("ligne");
  auto& titre = ligne.creer<I_Texte>(TradZelk::trad(cleTitre) + ": ");
  ligne.ajouterElement(titre, valeur);
  return ligne;
}

void InterfaceJoueurTRK::afficher(MsgZelk& message) {
  auto fiche = FicheJoueurTRK::lire(message);
  // The sheet is built on the first record only. Later records refill the same window, and
  // ajouterInterface shows it again after fermer detached it.
  if (!instance_) instance_.reset(new InterfaceJoueurTRK());
  instance_->initialisation(fiche);
  LKSTrek::ajouterInterface(*instance_, 0);
}

void InterfaceJoueurTRK::initialisation(FicheJoueurTRK& fiche) {
  // Without this, a popup from the previous sheet would stay open over a different player's data.
  fermerPopup();
  localPlayer = fiche.localPlayer;
  modificationPossible = fiche.modificationPossible;
  playerId = fiche.playerId;
  peutChangerEquipements = fiche.peutChangerEquipements;
  defTitreFenetre(TradZelk::trad("$texte.profil"));

  btnTalents.defTexte(localPlayer ? TradZelk::trad("$talents") : "Trade");
  btnInventory.defTexte(localPlayer ? TradZelk::trad("$inventory") : "Add Friend");
  // The buttons are disabled only on the own sheet without editing rights. On another player's
  // sheet both stay enabled, though the second one sends nothing.
  btnTalents.desactiver(localPlayer && !modificationPossible);
  btnInventory.desactiver(localPlayer && !modificationPossible);
  // The make-up toggle is hidden rather than disabled when editing is not allowed, but its checked
  // state still follows the record.
  btnMaquillage.defCSS("display", modificationPossible ? "" : "none");
  btnMaquillage.cocher(fiche.maquillage);

  // dessinerPersonnage moves the clip, look and pet out of fiche, so those pointers are empty
  // afterwards.
  dessinerPersonnage(fiche);
  equipementsEnCours.clear();
  // The map is cleared so that slots missing from this sheet do not keep the previous player's
  // items; a slot listed twice keeps its last item.
  for (const auto& [slot, equipement] : fiche.equipements) equipementsEnCours.insert_or_assign(slot, equipement);

  // For example, fond 3 loads interface/profil/f3.png.
  fond.chargerImage(LKSTrek::recupImageDistance("interface/profil/f" + std::to_string(fiche.fond) + ".png"));
  for (auto [icone, code] : {std::pair{&iconeMetierPrincipal, fiche.metierPrincipal},
                             std::pair{&iconeMetierSecondaire, fiche.metierSecondaire}}) {
    // Code 0 means no job: the icon is hidden and nothing is loaded. For example, metierSecondaire
    // 0 with metierPrincipal 4 shows only icone-metier-4.png.
    icone->defCSS("display", code != 0 ? "" : "none");
    if (code != 0) {
      icone->chargerImage(LKSTrek::recupImageDistance("interface/metiers/icone-metier-" + std::to_string(code) + ".png"));
    }
  }

  // The name and the tag are the player's own choice: shown as text, never as markup.
  const auto [nom, tag] = FicheJoueurTRK::nomEtTag(fiche.nomComplet);
  champPseudo.defTexte(nom);
  // The "#" is shown only when the full name contains one, so "Ana" shows no tag while "Ana#"
  // shows a lone "#".
  champHashTag.defTexte(fiche.nomComplet.find('#') == std::string::npos ? "" : "#" + tag);
  champInscriptions.defTexte(FicheJoueurTRK::date(fiche.dateInscription));
  // Gender 1 and gender 2 show the translated word in its colour; any other value hides the whole
  // row.
  if (fiche.genre == 1 || fiche.genre == 2) {
    champGenre.defTexte(TradZelk::trad(fiche.genre == 1 ? "$texte.fille" : "$texte.garcon"));
    champGenre.defCouleur(fiche.genre == 1 ? COULEUR_FILLE : COULEUR_GARCON);
    ligneGenre.defCSS("display", "");
  } else {
    champGenre.defTexte("");
    ligneGenre.defCSS("display", "none");
  }
  champTribu.defTexte(fiche.tribu);
  // An empty tribe hides its row.
  ligneTribu.defCSS("display", fiche.tribu.empty() ? "none" : "");
  champNiveau.defTexte(std::to_string(fiche.niveau));
  champNbFamiliers.defTexte(std::to_string(fiche.nombreFamiliers));
  // This is filled last because it reads modificationPossible, which is already copied from this
  // sheet above.
  remplirTitres(fiche);
}

// A fresh scene: the character at the back, with its look and the weapons' appearances, and the pet
// beside it when it has one.
void InterfaceJoueurTRK::dessinerPersonnage(FicheJoueurTRK& fiche) {
  if (!imagePixi) return;
  imagePixi->creerAppPixi();
  scene::Container& portrait = *imagePixi->scene;
  // Index 0 puts the character behind anything added later, such as the pet.
  ClipAnim& personnage = portrait.addChildAt(std::move(fiche.clip), 0);
  personnage.defLook(std::shared_ptr<const Look>(std::move(fiche.look)));
  for (const ArmeTRK* arme : {fiche.armeDroite.get(), fiche.armeGauche.get()}) {
    // A hand with no weapon, or a weapon without an appearance, adds nothing to the look.
    if (arme != nullptr && arme->apparence) personnage.ajouterElementLook(*arme->apparence);
  }
  personnage.jouerAnimation("statique");
  // Alone, the character stands centred at x = 337 / 2 = 168.5, with its feet 50px above the
  // bottom at y = 260.
  personnage.position.set(LARGEUR_IMAGE / 2.0F, HAUTEUR_IMAGE - 50.0F);
  if (!fiche.familier) return;
  ClipAnim& familier = portrait.addChild(std::move(fiche.familier));
  familier.scale.set(1, 1);
  familier.jouerAnimation("statique");
  // With a pet the two move apart: the pet goes to x = 1.75 × 337 / 5 ≈ 117.95, y = 270, and the
  // character is moved to x = 2.75 × 337 / 5 ≈ 185.35.
  familier.position.set(1.75F * LARGEUR_IMAGE / 5, HAUTEUR_IMAGE - 40.0F);
  personnage.position.set(2.75F * LARGEUR_IMAGE / 5, HAUTEUR_IMAGE - 50.0F);
}

void InterfaceJoueurTRK::remplirTitres(const FicheJoueurTRK& fiche) {
  auto liste = selecteurTitreEnCours.elementHTML;
  liste.removeChildren();
  // Without editing rights the title is shown as plain text; with them it is shown as a list of
  // the owned titles.
  champTitreEnCours.defCSS("display", modificationPossible ? "none" : "");
  selecteurTitreEnCours.defCSS("display", modificationPossible ? "" : "none");
  if (!modificationPossible) {
    champTitreEnCours.defTexte(TradZelk::trad("$titre." + std::to_string(fiche.titreEnCours)));
    return;
  }
  // Title 0 is always added as an option, so it counts as owned from the start.
  bool possede = fiche.titreEnCours == 0;
  const auto option = [&liste](std::uint16_t code) {
    auto noeud = dom::Node::create("option");
    noeud.setString("value", std::to_string(code));
    noeud.setText(TradZelk::trad("$titre." + std::to_string(code)));
    liste.append(noeud);
  };
  option(0);
  for (const auto code : fiche.titres) {
    option(code);
    possede = possede || code == fiche.titreEnCours;
  }
  // A current title that is not in the player's list is logged and the list shows 0. For example,
  // titres {3, 7} with titreEnCours 5 gives options 0, 3 and 7 and selects 0.
  if (!possede) {
    platform::logError("Profil : titre " + std::to_string(fiche.titreEnCours) + " absent des titres du joueur");
  }
  liste.setString("value", std::to_string(possede ? fiche.titreEnCours : 0));
}

void InterfaceJoueurTRK::changementTitre(std::uint16_t codeTitre) {
  // Nothing is updated while the sheet is closed; estAffiche also guarantees that instance_ is
  // set.
  if (!estAffiche()) return;
  instance_->selecteurTitreEnCours.elementHTML.setString("value", std::to_string(codeTitre));
}

void InterfaceJoueurTRK::afficherEquipements(MsgZelk& message) {
  auto choix = ChoixEquipementTRK::lire(message);
  if (!instance_) {
    platform::logError("Equipements reçus sans fiche de joueur ouverte");
    return;
  }
  // Items are grouped by weapon kind, with non-weapons under 0. The codes that cannot be worn are
  // collected separately so the popup can grey them.
  PopupEquipementTRK::Groupes groupes;
  std::set<std::uint16_t> nonEquipables;
  for (auto& offre : choix.offres) {
    if (!offre.equipable) nonEquipables.insert(offre.equipement.code);
    const std::uint8_t type = offre.equipement.estUneArme ? offre.equipement.typeArme : 0;
    groupes[type].push_back(std::move(offre.equipement));
  }
  instance_->afficherEquipementsSlot(choix.slot, std::move(groupes), std::move(nonEquipables), choix.codeEnCours);
}

void InterfaceJoueurTRK::afficherEquipementsSlot(std::uint8_t slot, PopupEquipementTRK::Groupes groupes,
                                                 std::set<std::uint16_t> nonEquipables, std::uint16_t codeEnCours) {
  fermerPopup();
  // The close callback routes back through fermerPopup, so both the popup's buttons and its title
  // bar release it in a later turn.
  popupSelectionEquipement = std::make_unique<PopupEquipementTRK>(slot, std::move(groupes), std::move(nonEquipables),
                                                                 codeEnCours, [this] { fermerPopup(); });
  ajouterElement(*popupSelectionEquipement);
}

// A later turn releases it: its own buttons close it.
void InterfaceJoueurTRK::fermerPopup() {
  if (!popupSelectionEquipement) return;
  popupSelectionEquipement->retirer();
  // The popup's own click handler is what usually calls this, so destroying the popup here would
  // free the closure that is still running. The timeout's capture keeps it alive until the current
  // turn ends.
  platform::setTimeout(0, [ancien = std::shared_ptr<PopupEquipementTRK>(std::move(popupSelectionEquipement))] {});
}

// The sheet counts as shown when it exists and its element is attached; fermer detaches it without
// destroying it.
bool InterfaceJoueurTRK::estAffiche() { return instance_ && instance_->elementHTML.parent(); }

void InterfaceJoueurTRK::fermer() {
  if (instance_) instance_->retirer();
}

}  // namespace lks
