/*
 * Builds the promo code window once: a code field, a redeem button and a results column inside a
 * scrollable column. Redeeming sends the typed text with the game's id; the server's answer comes
 * back through afficherRecompenses, which appends one cell per reward, each a 60 × 60 box stacking
 * a background, a frame and the item's picture. The results are emptied each time the window is
 * shown, not after each redemption, so two codes redeemed in a row show both sets of cells.
 */
#include "game/interfaces/panneaux/promoCodesTRK.hpp"

#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/interfaces/TexteTraduitTRK.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {
namespace {

constexpr const char* kTailleIcone = "60px";

// A picture of the item's stack, laid over the others in the 60 × 60 box.
void couche(I_Conteneur& boite, const std::string& chemin) {
  auto& image = boite.creer<I_Image>(LKSTrek::recupImageDistance(chemin));
  image.defCSS({{"position", "absolute"}, {"left", "0"}, {"top", "0"}, {"width", kTailleIcone}, {"height", kTailleIcone}});
  boite.ajouterElement(image);
}

}  // namespace

// The field gets the translation of a string of LONGUEUR_CODE 'X' characters, twelve of them.
promoCodesTRK::promoCodesTRK() : champCode_(TradZelk::trad(std::string(LONGUEUR_CODE, 'X'))) {
  fenetreTraduite(fenetre_, "$texte.promocodes", [](I_Conteneur&) { afficher(false); });
  fenetre_.defLargeurMax("85vw").defHauteurMax("65vh").defLargeurMin("23em");
  fenetre_.centrerAuto(0.5, 0.45);
  fenetre_.activerSouris();
  colonne_.activerAscenseur();
  champCode_.defMaxCaractere(LONGUEUR_CODE);
  champCode_.defLargeur("100%").defLargeurMin("10em");
  auto& echanger = boutonTraduit(colonne_, "$bouton.redeem", [this](dom::Event&) { validationPromoCode(); });
  echanger.defLargeur("100%");
  colonne_.ajouterElement(champCode_, echanger, resultats_);
  fenetre_.ajouterElement(colonne_);
}

void promoCodesTRK::afficher(bool oui) {
  if (!oui) {
    if (instance_) instance_->fenetre_.retirer();
    return;
  }
  if (!instance_) instance_.reset(new promoCodesTRK());
  // Cleared here only, so reopening the window hides the rewards of an earlier code.
  instance_->resultats_.vider();
  // The window goes straight onto the page body rather than the interface layer, which is why
  // estAffiche checks the whole document.
  dom::Node::body().append(instance_->fenetre_.elementHTML);
}

bool promoCodesTRK::estAffiche() { return instance_ && dom::Node::document().contains(instance_->fenetre_.elementHTML); }

void promoCodesTRK::validationPromoCode() {
  // Without a game instance there is no id to send the code with, so nothing is sent.
  if (!LKSTrek::instance) return;
  LKSTrek::envoyer(ProtoMZelk::promoCode(LKSTrek::instance->id(), champCode_.recupTexte()));
}

void promoCodesTRK::afficherRecompenses(const std::vector<RecompenseCodePromo>& recompenses) {
  // An answer arriving before the window was ever built is dropped.
  if (!instance_) return;
  auto& resultats = instance_->resultats_;
  for (const auto& recompense : recompenses) {
    auto& cellule = resultats.nouvelleColonne();
    cellule.defLargeur("100%").alignementEnfants("center").defCSS("padding", "40px");
    auto& boite = cellule.creer<I_Conteneur>();
    boite.defLargeur(kTailleIcone).defHauteur(kTailleIcone).defCSS("position", "relative");
    couche(boite, "interface/icones/fond1.png");
    couche(boite, "interface/icones/cadre1.png");
    // Pictures stack in call order, the last on top: background, frame, then the item's picture,
    // e.g. numeroImage 7 gives interface/icones/7.png.
    couche(boite, "interface/icones/" + std::to_string(recompense.numeroImage) + ".png");
    cellule.ajouterElement(boite);
  }
}

}  // namespace lks
