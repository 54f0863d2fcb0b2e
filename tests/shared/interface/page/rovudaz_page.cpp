// Builds a window from the widget set in a real page, lets the page lay it out, and checks that the
// sizes and positions the widgets report agree with the layout rules; then plays a sound through
// the page's audio player. The outcome is written into #resultat for the runner.
#include <emscripten/val.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "platform/system/clock.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/I_Tooltip.hpp"
#include "shared/interface/rovudaz/elements/I_BoutonChoixMultiples.hpp"
#include "shared/interface/rovudaz/elements/I_BoutonEtat.hpp"
#include "shared/interface/rovudaz/elements/I_ChampTexte.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"
#include "shared/outils/son/MoteurSon.hpp"

using emscripten::val;
using namespace lks;

namespace {

// Holds the test window's widgets so that mesurer, run later from a timer, can reach them. The
// four raw pointers point at children made inside cadre's row and column builders.
struct Fenetre {
  I_Conteneur cadre;
  I_Conteneur* ligne = nullptr;
  I_Conteneur* liste = nullptr;
  I_Element* gauche = nullptr;
  I_Element* droite = nullptr;
  I_ChampTexte champ{std::string_view("$aide"), 10};
  I_BoutonChoixMultiples choix;
  I_BoutonEtat caseACocher{std::string_view("Case")};
};

// At file scope because main returns before the delayed measurement runs, so the window must
// outlive both construire and main.
std::unique_ptr<Fenetre> fenetre;
std::ostringstream rapport;
int echecs = 0;

// Counts a failure when the value is 0.5 px or more off. Every check, good or bad, goes into the
// report.
void verifier(const std::string& quoi, double obtenu, double attendu) {
  const bool bon = std::abs(obtenu - attendu) < 0.5;
  if (!bon) ++echecs;
  rapport << (bon ? "ok " : "ECHEC ") << quoi << ": " << obtenu << " (attendu " << attendu << ")\n";
}

dom::Rect boite(const I_Element& element) { return element.elementHTML.boundingRect(); }

void construire() {
  fenetre = std::make_unique<Fenetre>();
  Fenetre& f = *fenetre;
  f.cadre.modeFenetre("Fenetre de test", [](I_Conteneur& c) { c.retirer(); });
  f.cadre.defPosition(100, 120).defLargeur(400);
  f.ligne = &f.cadre.nouvelleLigne([&](I_Conteneur& ligne) {
    f.gauche = &ligne.creer<I_Element>();
    f.droite = &ligne.creer<I_Element>();
    // Two 100 x 30 boxes with spacing 4. The checks expect that spacing as a margin on each side:
    // the first box sits at 12 + 4 from the window edge, and the second 100 + 2 x 4 further on.
    for (I_Element* e : {f.gauche, f.droite}) e->defLargeur(100).defHauteur(30).defCSS("background-color", "#44662C");
    ligne.espacement(4).ajouterElement(*f.gauche, *f.droite);
  });
  // A 100 px scrolling column holds ten 30 px rows with 2 x 4 margin each. Its own height stays
  // 100 while scrollHeight reports 10 x 38 = 380.
  f.liste = &f.cadre.nouvelleColonne([](I_Conteneur& liste) {
    liste.activerAscenseur();
    liste.defHauteur(100);
    for (int i = 0; i < 10; ++i) {
      auto& rangee = liste.creer<I_Texte>("rangee " + std::to_string(i));
      rangee.defHauteur(30);
      liste.ajouterElement(rangee);
    }
  });
  f.choix.ajouterOption("Premier", 1).ajouterOption("Second", 2);
  f.caseACocher.cocher(true);
  f.cadre.ajouterElement(f.champ, f.choix, f.caseACocher);
  I_Tooltip::afficher(f.caseACocher, std::string("Une aide"));
  dom::Node::body().append(f.cadre.elementHTML);
}

void mesurer() {
  Fenetre& f = *fenetre;
  const dom::Rect cadre = boite(f.cadre);
  verifier("largeur totale de la fenetre (400 + marges internes 2 x 12)", f.cadre.recupLargeurTotale(), 424);
  verifier("gauche de la fenetre", cadre.x, 100);
  verifier("largeur de la ligne", f.ligne->recupLargeurTotale(), 400);
  verifier("hauteur de la ligne (30 + marges 2 x 4)", f.ligne->recupHauteurTotale(), 38);
  verifier("gauche du premier element (12 + 4)", boite(*f.gauche).x - cadre.x, 16);
  verifier("ecart des elements de la ligne (100 + 2 x 4)", boite(*f.droite).x - boite(*f.gauche).x, 108);
  verifier("hauteur de la liste", f.liste->recupHauteurTotale(), 100);
  verifier("hauteur du contenu de la liste (10 x (30 + 2 x 4))",
           f.liste->elementHTML.getNumber("scrollHeight"), 10 * (30 + 2 * 4));
  // The expected window height is 24 of inner padding, plus the row and list heights, plus each
  // remaining widget's height with 8 for its margins.
  double somme = 24 + f.ligne->recupHauteurTotale() + f.liste->recupHauteurTotale();
  for (const I_Element* e : {static_cast<const I_Element*>(&f.champ), static_cast<const I_Element*>(&f.choix),
                             static_cast<const I_Element*>(&f.caseACocher)}) {
    somme += e->recupHauteurTotale() + 8;
  }
  verifier("hauteur totale de la fenetre (somme des enfants)", f.cadre.recupHauteurTotale(), somme);
  verifier("le champ suit la largeur de la fenetre (400 - 2 x 4)", f.champ.recupLargeurTotale(), 392);

  // The tooltip follows the pointer 20 px to its right.
  val init = val::object();
  init.set("clientX", 50);
  init.set("clientY", 60);
  init.set("bubbles", true);
  // A real browser MouseEvent at (50, 60) runs the page's own event path. The bubble is expected
  // 20 px right of the pointer, at x 70, y 60.
  f.caseACocher.elementHTML.element().call<bool>("dispatchEvent", val::global("MouseEvent").new_(std::string("mouseover"), init));
  const dom::Rect bulle = I_Tooltip::instance().elementHTML.boundingRect();
  verifier("gauche de la bulle", bulle.x, 70);
  verifier("haut de la bulle", bulle.y, 60);
}

void jouerSon() {
  MoteurSon::DOSSIER_MUSIQUE = "sons/";
  // The sound starts at once, before the layout wait, and the report records whether it is
  // playing.
  const auto son = MoteurSon::jouerEffet("bouton1", 1, 0);
  rapport << (son && son->lectureEnCours() ? "ok " : "ECHEC ") << "son en lecture\n";
  if (!son || !son->lectureEnCours()) ++echecs;
}

void conclure() {
  val resultat = val::global("document").call<val>("getElementById", std::string("resultat"));
  resultat.set("textContent", std::string(echecs == 0 ? "REUSSI\n" : "ECHOUE\n") + rapport.str());
}

}  // namespace

int main() {
  construire();
  jouerSon();
  // Measured once the page has laid the window out.
  platform::setTimeout(300, [] {
    mesurer();
    conclure();
  });
  return 0;
}
