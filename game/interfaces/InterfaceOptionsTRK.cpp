/*
 * Builds and runs the options window as one lazily created instance. The constructor ties each
 * slider and check box to a static OptionsTRK setter, then lays them out in three framed groups,
 * each a two-column grid of label and control inside a scrolling content area. `afficher` creates
 * the instance on first use, refreshes it from the sound engine, the performance monitor and the
 * full-screen state, then appends it to the page body. Hiding only detaches the window, so the
 * same instance comes back on the next show. The static change functions let other code move a
 * slider or tick a box, and do nothing until the window exists.
 */
#include "game/interfaces/InterfaceOptionsTRK.hpp"

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/MoteurPerformance.hpp"
#include "game/_lksTrek/OptionsTRK.hpp"
#include "platform/system/fullscreen.hpp"
#include "shared/interface/Couleur.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

// The muted picture is chosen only at exactly zero: any positive volume, even 0.01, shows the
// normal speaker.
std::string imageHautParleur(double volume) {
  return LKSTrek::recupImageDistance(volume == 0 ? "interface/sons/general_coupe.png" : "interface/sons/general.png");
}

}  // namespace

// Every check box carries the same translated label; a box is ticked by the refresh of each show.
InterfaceOptionsTRK::InterfaceOptionsTRK()
    : caseLumiere(std::string_view{}),
      caseEau(std::string_view{}),
      caseOptimAuto(std::string_view{}),
      casePleinEcran(std::string_view{}),
      casePseudo(std::string_view{}) {
  // The close button goes through `afficher(false)`, so closing detaches the window and keeps the
  // instance.
  fenetre.modeFenetre(TradZelk::trad("$texte.options"), [](I_Conteneur&) { afficher(false); });
  fenetre.elementHTML.setAttribute("id", "fenetre-options");
  TradZelk::definirTraduction(fenetre.titre, "$texte.options");
  fenetre.defLargeurMax("85vw").defHauteurMax("65vh").defLargeurMin("23em");
  fenetre.centrerAuto(0.5, 0.45);
  // The window is capped at 65vh in height, so the content scrolls rather than overflowing.
  contenu_.activerAscenseur();
  fenetre.ajouterElement(contenu_);

  controleurGlobal.definirFonctionChangement([](double v) { OptionsTRK::changerVolumeGlobal(v); });
  controleurMusique.definirFonctionChangement([](double v) { OptionsTRK::changerVolumeMusique(v); });
  controleurFX.definirFonctionChangement([](double v) { OptionsTRK::changerVolumeFX(v); });
  // Clicking the speaker toggles: at a global volume of 0 the slider goes to 0.7, otherwise to 0,
  // and the slider's change function applies the value through OptionsTRK.
  imageGlobal.rendreCliquable([this](dom::Event&) {
    controleurGlobal.changerPosition(MoteurSon::volume() == 0 ? VOLUME_REACTIVATION : 0);
  });
  imageMusique.chargerImage(LKSTrek::recupImageDistance("interface/sons/music.png"));
  imageFX.chargerImage(LKSTrek::recupImageDistance("interface/sons/soundeffects.png"));
  // Each `groupe` call appends a new frame to the content, so the groups appear in call order:
  // sounds, effects, then miscellaneous.
  auto& sons = groupe("$option.sons");
  ligne(sons, "$option.volumeGlobal", volume(imageGlobal, controleurGlobal));
  ligne(sons, "$option.volumeMusique", volume(imageMusique, controleurMusique));
  ligne(sons, "$option.volumeFX", volume(imageFX, controleurFX));

  preparerCase(caseLumiere, [](bool oui) { OptionsTRK::activerShaderLumieres(oui); });
  preparerCase(caseEau, [](bool oui) { OptionsTRK::activerShaderEau(oui); });
  preparerCase(caseOptimAuto, [](bool oui) { OptionsTRK::activerOptimAuto(oui); });
  auto& effets = groupe("$option.effets");
  ligne(effets, "$option.effetLumiere", caseLumiere);
  ligne(effets, "$option.effetEau", caseEau);
  ligne(effets, "$option.optimAuto", caseOptimAuto);

  preparerCase(casePleinEcran, [](bool oui) { OptionsTRK::activerPleinEcran(oui, true, true); });
  preparerCase(casePseudo, [](bool oui) { OptionsTRK::afficherPseudoJoueurPrincipal(oui); });
  auto& divers = groupe("$option.divers");
  ligne(divers, "$option.pleinEcran", casePleinEcran);
  ligne(divers, "$option.afficherPseudo", casePseudo);
}

// A frame with its caption on the border, holding a two-column grid of labels and controls.
I_Conteneur& InterfaceOptionsTRK::groupe(std::string_view titre) {
  dom::Node cadre = dom::Node::create("fieldset");
  cadre.setStyle("border", "2px solid #7f744e");
  cadre.setStyle("border-radius", "15px");
  cadre.setStyle("padding", "0 0.5em");
  // Keeps the frame at its full height when it sits in a flex container, so the content scrolls
  // instead of squeezing the frames.
  cadre.setStyle("flex-shrink", "0");
  dom::Node legende = dom::Node::create("legend");
  legende.setStyle("color", CouleurHTML(Couleur::DORE).css());
  legende.setStyle("padding", "0px 5px");
  legende.setStyle("margin-left", "15px");
  TradZelk::definirTraduction(legende, std::string(titre));
  // The grid is created by the content container, but only the fieldset is added to it; the grid's
  // element lives inside the fieldset.
  auto& grille = contenu_.creer<I_Conteneur>();
  // Each column is at least 9em wide. Since `ligne` adds exactly two cells per call, labels fall
  // in the first column and controls in the second.
  grille.defCSS({{"display", "grid"},
                 {"grid-template-columns", "repeat(2, minmax(9em, min-content))"},
                 {"padding", "0 1.5em"},
                 {"column-gap", "1em"},
                 {"grid-auto-rows", "minmax(0.2em, max-content)"},
                 {"align-items", "center"}});
  cadre.append(legende);
  cadre.append(grille.elementHTML);
  contenu_.ajouterElement(cadre);
  return grille;
}

void InterfaceOptionsTRK::ligne(I_Conteneur& groupe, std::string_view libelle, const ElementOuNoeud& controle) {
  auto& texte = groupe.creer<I_Texte>();
  TradZelk::definirTraduction(texte.champ, std::string(libelle));
  groupe.ajouterElement(texte, controle);
}

I_Conteneur& InterfaceOptionsTRK::volume(I_Image& image, ControleurVolume& controleur) {
  image.defLargeur(32).defHauteur(32);
  // The row is created from the content container even though it ends up as a cell of a group's
  // grid.
  auto& rangee = contenu_.creer<I_Conteneur>("ligne");
  rangee.modeLigne(true, true);
  rangee.ajouterElement(image, controleur);
  return rangee;
}

void InterfaceOptionsTRK::preparerCase(I_BoutonEtat& boite, I_BoutonEtat::ActionEtat action) {
  boite.defFonctionClique(std::move(action));
  boite.defCSS("margin", "0.2em 0.4em");
  boite.champ.setStyle("flex-grow", "0");
  TradZelk::definirTraduction(boite.champ, "$texte.activer");
}


void InterfaceOptionsTRK::afficher(bool oui) {
  if (!oui) {
    if (instance_) instance_->fenetre.retirer();
    return;
  }
  // A refresh runs before the append, so the window always appears with current values. Appending
  // a node that is already in the body moves it rather than duplicating it, as in the DOM.
  if (!instance_) instance_.reset(new InterfaceOptionsTRK());
  instance_->rafraichir();
  dom::Node::body().append(instance_->fenetre.elementHTML);
}

// Shown means the window's element is currently inside the document; before the first creation the
// answer is false.
bool InterfaceOptionsTRK::estAffiche() {
  return instance_ && dom::Node::document().contains(instance_->fenetre.elementHTML);
}

// The sliders run their change functions, so the engines' volumes are applied and stored again (the
// ambiance channel takes the effect channel's); the boxes only show the current states.
void InterfaceOptionsTRK::rafraichir() {
  controleurGlobal.changerPosition(MoteurSon::volume());
  // A channel with no stored volume shows the slider at full (1).
  controleurMusique.changerPosition(MoteurSon::volumeCanal(MoteurSon::CANAL_MUSIQUE).value_or(1));
  controleurFX.changerPosition(MoteurSon::volumeCanal(MoteurSon::CANAL_EFFET).value_or(1));
  // The three effect boxes are updated only while the game instance exists; otherwise they keep
  // their previous ticks.
  if (LKSTrek::instance) {
    const auto& moniteur = LKSTrek::instance->performance();
    caseLumiere.cocher(moniteur.recupActivationOptionShaderLumiere());
    caseEau.cocher(moniteur.recupActivationOptionShaderEau());
    caseOptimAuto.cocher(moniteur.optimisationAuto());
  }
  casePleinEcran.cocher(platform::isFullscreen());
  casePseudo.cocher(OptionsTRK::options.affichagePseudoJoueurPrincipal);
}

void InterfaceOptionsTRK::cocherPleinEcran(bool oui) {
  if (instance_) instance_->casePleinEcran.cocher(oui);
}

void InterfaceOptionsTRK::changerVolumeGlobal(double volume) {
  if (!instance_) return;
  // `false` is passed here, unlike the one-argument calls in `rafraichir`.
  instance_->controleurGlobal.changerPosition(volume, false);
  // The speaker picture follows the new value, e.g. 0 switches it to the muted image.
  instance_->imageGlobal.chargerImage(imageHautParleur(volume));
}

void InterfaceOptionsTRK::changerVolumeMusique(double volume) {
  if (instance_) instance_->controleurMusique.changerPosition(volume, false);
}

void InterfaceOptionsTRK::changerVolumeFX(double volume) {
  if (instance_) instance_->controleurFX.changerPosition(volume, false);
}

}  // namespace lks
