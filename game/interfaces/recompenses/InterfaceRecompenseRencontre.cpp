/*
 * Shows a chest's gifts as cards in a translated window and sends the chosen one. afficher reads
 * the chest id and its gifts, builds a fresh window, adds it to the interface and plays a sound.
 * Clicking a card chooses it or, if it is already chosen, clears the choice; validation is enabled
 * only while a card is chosen. Validating passes the chest and gift ids to envoyerSiLance, then
 * closes the window.
 */
#include "game/interfaces/recompenses/InterfaceRecompenseRencontre.hpp"

#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/interfaces/TexteTraduitTRK.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

constexpr const char* kPaddingCarte = "calc(0.5em + 4px)";

}  // namespace

void InterfaceRecompenseRencontre::initialisationPaquets(ProtoMZelk& protocole) {
  protocole.ajouterPaquet(ProtoTRK::C_AFFICHER_COFFRE_RECOMPENSES, &InterfaceRecompenseRencontre::afficher);
}

void InterfaceRecompenseRencontre::afficher(MsgZelk& message) {
  const std::int32_t coffre = message.l32s();
  // The gift count is one byte, and each gift is two signed 32-bit values: its id, then its
  // category.
  const std::uint8_t nombre = message.l8();
  std::vector<Cadeau> cadeaux;
  for (int n = 0; n < nombre; ++n) {
    Cadeau cadeau;
    cadeau.identifiant = message.l32s();
    cadeau.categorie = message.l32s();
    cadeaux.push_back(cadeau);
  }
  // Each chest is a new window: a choice never carries over to another chest.
  instance_.reset(new InterfaceRecompenseRencontre());
  instance_->remplir(coffre, cadeaux);
  LKSTrek::ajouterInterface(instance_->fenetre_);
  MoteurSon::jouerEffet("coffre2", 0.7);
}

void InterfaceRecompenseRencontre::fermer() {
  if (instance_) instance_->fenetre_.retirer();
}

void InterfaceRecompenseRencontre::remplir(std::int32_t coffre, const std::vector<Cadeau>& cadeaux) {
  coffre_ = coffre;
  cadeaux_ = cadeaux;
  // The title's close action and the close button both go through fermer, which only takes the
  // window off; instance_ keeps the window until the next chest.
  fenetreTraduite(fenetre_, "$donsElisah", [](I_Conteneur&) { fermer(); });
  fenetre_.centrerAuto(0.5, 0.4);
  fenetre_.defLargeurMin(200);
  fenetre_.activerSouris();

  auto& rangee = fenetre_.nouvelleLigne();
  for (std::size_t n = 0; n < cadeaux_.size(); ++n) {
    // The gift id forms the name and description keys and the picture path; the category picks the
    // frame picture.
    const std::string id = std::to_string(cadeaux_[n].identifiant);
    auto& carte = rangee.nouvelleColonne();
    carte.alignementEnfants("center");
    carte.defLargeurMin("10em").defLargeurMax("15em");
    carte.defCSS({{"background-color", "#00000050"}, {"border-radius", "5px"}, {"margin", "0.5em"}});
    auto& nom = texteTraduit(carte, "$don." + id + ".nom");
    nom.defCouleur("#FFD991").defAlignement("center").defTaille("1.1em").multiligne();
    nom.defCSS({{"text-transform", "capitalize"}, {"overflow-wrap", "anywhere"}});
    auto& cadre = carte.creer<I_Conteneur>();
    cadre.defLargeur(100).defHauteur(100).defCSS("position", "relative");
    auto& image = cadre.creer<I_Image>(LKSTrek::recupImageDistance("interface/dons/" + id + ".jpg"));
    // Both pictures stretch over the 100 by 100 frame, and the border is added second.
    image.etirerDansParent(0, 0, 0, 0);
    auto& bordure =
        cadre.creer<I_Image>(LKSTrek::recupImageDistance("interface/dons/cadres/" + std::to_string(cadeaux_[n].categorie) + ".png"));
    bordure.etirerDansParent(0, 0, 0, 0);
    cadre.ajouterElement(image, bordure);
    auto& description = texteTraduit(carte, "$don." + id + ".description");
    description.defTaille("0.8em").defAlignement("center").multiligne();
    description.defCSS({{"line-height", "1.5em"}, {"word-spacing", "-0.1em"}});
    description.etirer();
    carte.ajouterElement(nom, cadre, description);
    carte.activerSouris();
    // The index is captured rather than the card, so cliquerCadeau can bound-check it and restyle
    // by position.
    carte.rendreCliquable([this, n](dom::Event&) { cliquerCadeau(n); });
    cartes_.push_back(&carte);
    // Unchosen cards get calc(0.5em + 4px) padding, and a chosen card gets 0.5em padding plus a
    // 4px border, so its outer size stays the same.
    styleCarte(n, false);
  }

  auto& boutons = fenetre_.nouvelleLigne();
  boutons.justifierEnfants("center");
  boutonValider_ = &boutonTraduit(boutons, "$bouton.valider", [this](dom::Event&) { clicBoutonValider(); });
  boutonValider_->desactiver();
  auto& boutonFermer = boutonTraduit(boutons, "$bouton.fermer", [](dom::Event&) { fermer(); });
  boutons.ajouterElement(*boutonValider_, boutonFermer);
}

void InterfaceRecompenseRencontre::styleCarte(std::size_t position, bool choisie) {
  cartes_[position]->defCSS({{"border", choisie ? "4px solid #ffd74f" : ""},
                             {"box-shadow", choisie ? "0px 0px 30px #ffd74f" : ""},
                             {"padding", choisie ? "0.5em" : kPaddingCarte}});
}

void InterfaceRecompenseRencontre::cliquerCadeau(std::size_t position) {
  if (position >= cartes_.size()) return;
  if (selection_) styleCarte(*selection_, false);
  // With card 2 chosen, clicking 2 clears the choice and clicking 0 chooses 0.
  selection_ = selection_ == position ? std::nullopt : std::optional(position);
  if (selection_) styleCarte(*selection_, true);
  boutonValider_->desactiver(!selection_);
}

void InterfaceRecompenseRencontre::clicBoutonValider() {
  if (!selection_) return;
  LKSTrek::envoyerSiLance(ProtoTRK::selectionRecompenseCoffre(coffre_, cadeaux_[*selection_].identifiant));
  fermer();
}

}  // namespace lks
