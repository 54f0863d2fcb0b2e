/*
 * Builds the stable window from the server's pet list and keeps its selection, name field and call
 * button in step with server updates. afficher reads the whole message, rebuilds the cells and
 * applies the pet that is out; changerNom and changerFamilierEnCours patch one field later. Clicks
 * only send requests: the name and the pet out change locally only when the server's packets come
 * back.
 */
#include "game/interfaces/panneaux/InterfaceEcurie.hpp"

#include <utility>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/interfaces/TexteTraduitTRK.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/divers/Espaces.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {
namespace {

constexpr const char* kFondCase = "#00000050";
constexpr int kTailleCase = 120;
constexpr int kMargeCase = 4;
constexpr int kTailleVue = 200;

// A selected cell is framed and glows, without the padding that keeps the others the same size.
void marquerCellule(I_Conteneur& cellule, bool selectionnee) {
  cellule.defCSS({{"border", selectionnee ? "4px solid #ffd74f" : ""},
                  {"box-shadow", selectionnee ? "0px 0px 30px #ffd74f" : ""},
                  {"padding", selectionnee ? "0" : std::to_string(kMargeCase) + "px"}});
}

}  // namespace

void InterfaceEcurie::initialisationPaquets(ProtoMZelk& protocole) {
  protocole.ajouterPaquet(ProtoTRK::C_ECURIE_FAMILIERS, &InterfaceEcurie::afficher);
  protocole.ajouterPaquet(ProtoTRK::C_CHANGEMENT_NOM_FAMILIER, [](MsgZelk& message) {
    // The id is read in its own statement so it is taken from the stream before the name; as two
    // arguments of one call their order of reading would be unspecified.
    const std::uint16_t id = message.l16();
    changerNom(id, message.lChaine());
  });
  protocole.ajouterPaquet(ProtoTRK::C_CHANGER_FAMILIER_EN_COURS,
                          [](MsgZelk& message) { changerFamilierEnCours(message.l16()); });
}

InterfaceEcurie::InterfaceEcurie()
    : champNom_(TradZelk::trad("$texte.nom")), boutonValider_(""), boutonAppel_("") {
  fenetreTraduite(fenetre_, "$ecurie", [](I_Conteneur&) { fermer(); });
  fenetre_.afficherFondUni("#0000007F", "0.2em", 10);
  fenetre_.defLargeur("80%").defLargeurMin("38em").defLargeurMax("52em").defHauteur("22em");
  fenetre_.centrerAuto();
  fenetre_.activerSouris();
  auto& corps = fenetre_.nouvelleLigne();
  corps.etirer();

  auto& gauche = corps.nouvelleColonne();
  gauche.defLargeur("40%");
  vue_.etirer();
  vue_.alignementEnfants("center").justifierEnfants("center").defCSS("background-color", kFondCase);
  auto& ligneNom = gauche.creer<I_Conteneur>("ligne");
  champNom_.etirer();
  champNom_.defChangement([this](const std::string&) { montrerValider(true); });
  TradZelk::definirTraduction(boutonValider_.champ, "$bouton.valider");
  boutonValider_.defClique([this](dom::Event&) { validerNom(); });
  ligneNom.ajouterElement(champNom_, boutonValider_);
  auto& boiteDescription = gauche.creer<I_Conteneur>();
  boiteDescription.defCSS("background-color", kFondCase);
  description_.multiligne();
  description_.defHauteurMin("3em");
  boiteDescription.ajouterElement(description_);
  gauche.ajouterElement(vue_, ligneNom, boiteDescription);

  auto& droite = corps.nouvelleColonne();
  droite.etirer();
  liste_.multiligne();
  liste_.etirer();
  boutonAppel_.defClique([this](dom::Event&) { cliqueAppel(); });
  droite.ajouterElement(liste_, boutonAppel_);
  // Starts with nothing selected: call button and name field disabled, the validate button hidden.
  deselectionner();
}

void InterfaceEcurie::afficher(MsgZelk& message) {
  std::vector<Familier> familiers;
  const std::int32_t nombre = message.l32s();
  for (std::int32_t n = 0; n < nombre; ++n) {
    Familier familier;
    familier.codeCreature = message.l8();
    familier.nom = message.lChaine();
    familier.clip = ClipAnim::lireEnregistrement(message, "familier " + std::to_string(n));
    // Throwing here, before instance_ is touched, is what leaves a shown stable as it was when a
    // pet's record is unreadable.
    if (!familier.clip) throw ErreurZelk("Écurie : clip du familier " + std::to_string(n) + " illisible.");
    familiers.push_back(std::move(familier));
  }
  const std::uint16_t enCours = message.l16();

  if (!instance_) instance_.reset(new InterfaceEcurie());
  auto& ecurie = *instance_;
  // Must come before the list is replaced: it unmarks the old selected cell through a pointer into
  // the old list.
  ecurie.deselectionner();
  ecurie.listeFamiliers_ = std::move(familiers);
  ecurie.construireListe();
  if (ecurie.existe(ecurie.idFamilierEnCours_)) ecurie.selectionner(ecurie.idFamilierEnCours_);
  changerFamilierEnCours(enCours);
  LKSTrek::ajouterInterface(ecurie.fenetre_);
}

void InterfaceEcurie::fermer() {
  if (instance_) instance_->fenetre_.retirer();
}

void InterfaceEcurie::construireListe() {
  liste_.vider();
  apercus_.clear();
  // Cells are 120 px with 4 px padding on each side, so each picture is 120 - 2 × 4 = 112 px
  // square.
  const int taille = kTailleCase - 2 * kMargeCase;
  for (std::size_t id = 0; id < listeFamiliers_.size(); ++id) {
    auto& familier = listeFamiliers_[id];
    auto& cellule = liste_.nouvelleColonne();
    cellule.defLargeur(kTailleCase).defHauteur(kTailleCase).nePasEcraser();
    cellule.alignementEnfants("center").justifierEnfants("center");
    cellule.defCSS("background-color", kFondCase);
    marquerCellule(cellule, false);
    cellule.activerSouris();
    // The index is captured by value; cliqueFamilier checks it with existe before using it.
    cellule.rendreCliquable([this, id = static_cast<int>(id)](dom::Event&) { cliqueFamilier(id); });
    // apercus_ owns each picture while the cell only holds it; the vector is cleared along with
    // the cells at each rebuild.
    apercus_.push_back(familier.clip->recupElementInterface(taille, taille));
    cellule.ajouterElement(*apercus_.back());
    familier.cellule = &cellule;
  }
}

void InterfaceEcurie::deselectionner() {
  if (Familier* familier = selection()) marquerCellule(*familier->cellule, false);
  idFamilierSelectionne_ = -1;
  boutonAppel_.desactiver();
  champNom_.defTexte("");
  champNom_.desactiver();
  montrerValider(false);
  vue_.vider();
  apercuVue_.reset();
  // With the selection at -1, this always sets the label to the summon text.
  majBoutonAppel();
}

void InterfaceEcurie::selectionner(int idFamilier) {
  idFamilierSelectionne_ = idFamilier;
  // Callers pass an id already checked with existe; operator[] does no bounds check.
  Familier& familier = listeFamiliers_[idFamilier];
  marquerCellule(*familier.cellule, true);
  boutonAppel_.desactiver(false);
  champNom_.defTexte(familier.nom);
  champNom_.desactiver(false);
  // A second, larger picture from the same clip, 200 px square, owned by apercuVue_ and dropped on
  // the next deselection.
  apercuVue_ = familier.clip->recupElementInterface(kTailleVue, kTailleVue);
  vue_.ajouterElement(*apercuVue_);
  majBoutonAppel();
}

void InterfaceEcurie::cliqueFamilier(int idFamilier) {
  if (!existe(idFamilier)) return;
  // Read before deselectionner resets the selection to -1.
  const bool dejaSelectionne = idFamilier == idFamilierSelectionne_;
  deselectionner();
  if (!dejaSelectionne) selectionner(idFamilier);
}

void InterfaceEcurie::majBoutonAppel() {
  // Recall only when a pet is selected and it is the one out; the first test excludes -1 == -1
  // when neither is set.
  const bool rappel = idFamilierSelectionne_ != -1 && idFamilierSelectionne_ == idFamilierEnCours_;
  TradZelk::definirTraduction(boutonAppel_.champ, rappel ? "$ecurie.rappelerFamilier" : "$ecurie.invoquerFamilier");
}

void InterfaceEcurie::cliqueAppel() {
  if (!selection()) return;
  // Recalling keeps the window open; summoning another pet closes it.
  if (idFamilierSelectionne_ == idFamilierEnCours_) {
    LKSTrek::envoyerSiLance(ProtoTRK::rappelerFamilier());
    return;
  }
  LKSTrek::envoyerSiLance(ProtoTRK::spawnerFamilier(static_cast<std::uint16_t>(idFamilierSelectionne_)));
  fermer();
}

void InterfaceEcurie::validerNom() {
  const Familier* familier = selection();
  if (!familier) return;
  // Spaces around the typed name are dropped, and an unchanged name sends nothing; the stored name
  // changes only when the server answers through changerNom.
  const std::string nom(sansEspacesAutour(champNom_.recupTexte()));
  if (nom != familier->nom) LKSTrek::envoyerSiLance(ProtoTRK::changerNomFamilier(static_cast<std::uint16_t>(idFamilierSelectionne_), nom));
}

void InterfaceEcurie::montrerValider(bool oui) { boutonValider_.defCSS("display", oui ? "" : "none"); }

void InterfaceEcurie::changerNom(std::uint16_t idFamilier, const std::string& nom) {
  if (!instance_ || !instance_->existe(idFamilier)) return;
  auto& ecurie = *instance_;
  ecurie.listeFamiliers_[idFamilier].nom = nom;
  if (idFamilier == ecurie.idFamilierSelectionne_) {
    ecurie.champNom_.defTexte(nom);
    // The field now matches the stored name, so there is nothing left to validate.
    ecurie.montrerValider(false);
  }
}

void InterfaceEcurie::changerFamilierEnCours(std::uint16_t idFamilier) {
  if (!instance_) return;
  auto& ecurie = *instance_;
  // Any id past the list's end, such as 7 with 3 pets, records no pet out (-1).
  ecurie.idFamilierEnCours_ = ecurie.existe(idFamilier) ? idFamilier : -1;
  ecurie.majBoutonAppel();
}

}  // namespace lks
