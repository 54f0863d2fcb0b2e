/*
 * Checks how I_Conteneur, a flex container over a DOM node, spaces, stretches and scrolls the
 * children added to it. It also covers row and column sub-containers, centring, window mode with
 * its title, frame and close button, and restoring the scroll position after the list is emptied
 * and refilled. Settings such as stretching apply only to children added after them. The scroll
 * restore runs on the virtual clock one millisecond after a refill.
 */
#include "rovudaz_fixture.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"

namespace lks {
namespace {

using ConteneurTest = RovudazTest;
using platform::VirtualClock;

TEST_F(ConteneurTest, AddedChildrenGetTheSpacingUnlessTheyHaveAMargin) {
  I_Conteneur colonne;
  I_Element simple, centre, fond;
  centre.margeAuto();
  fond.afficherFondUni("#000", 5);
  dom::Node brut = dom::Node::create("span");
  // Widgets and a raw DOM node can be mixed in one call. Each child gets the default 0.2em spacing
  // unless it already has a margin, auto or 5px here.
  colonne.ajouterElement(simple, centre, fond, brut);
  EXPECT_EQ(simple.elementHTML.style("margin"), "0.2em");
  EXPECT_EQ(centre.elementHTML.style("margin"), "auto");
  EXPECT_EQ(fond.elementHTML.style("margin"), "5px");
  EXPECT_EQ(brut.style("margin"), "0.2em");
  EXPECT_EQ(colonne.elementHTML.children(),
            (std::vector<dom::Node>{simple.elementHTML, centre.elementHTML, fond.elementHTML, brut}));
}

TEST_F(ConteneurTest, ZeroSpacingIsStillAnExplicitMargin) {
  I_Conteneur ligne("ligne");
  I_Element enfant;
  // Zero is written as 0px rather than left empty, so it counts as a margin that has been set.
  ligne.espacement(0).ajouterElement(enfant);
  EXPECT_EQ(enfant.elementHTML.style("margin"), "0px");
}

TEST_F(ConteneurTest, StretchingAndScrollingApplyToChildrenAddedAfterwards) {
  I_Conteneur liste;
  I_Element avant, apres;
  liste.ajouterElement(avant);
  // These are set after the first child, so only apres is stretched. Scrolling also fills the
  // parent's height and hides horizontal overflow.
  liste.etirerContenu().activerAscenseur();
  liste.ajouterElement(apres);
  EXPECT_EQ(avant.elementHTML.style("flex-grow"), "");
  EXPECT_EQ(apres.elementHTML.style("flex-grow"), "1");
  EXPECT_EQ(apres.elementHTML.style("flex-shrink"), "0");
  EXPECT_EQ(liste.elementHTML.style("overflow-y"), "auto");
  EXPECT_EQ(liste.elementHTML.style("overflow-x"), "hidden");
  EXPECT_EQ(liste.elementHTML.style("height"), "100%");
}

TEST_F(ConteneurTest, RowsAndColumnsPassTheSpacingOnButTakeNoneThemselves) {
  I_Conteneur fenetre;
  fenetre.espacement("1em").etirerContenu();
  I_Element dansLigne;
  // The callback receives the new row before it is returned, so children added there get the
  // window's 1em spacing.
  I_Conteneur& ligne = fenetre.nouvelleLigne([&](I_Conteneur& l) { l.ajouterElement(dansLigne); });
  I_Conteneur& colonne = fenetre.nouvelleColonne();
  EXPECT_TRUE(ligne.estEnModeLigne);
  EXPECT_FALSE(colonne.estEnModeLigne);
  for (I_Conteneur* sous : {&ligne, &colonne}) {
    EXPECT_EQ(sous->elementHTML.style("margin"), "");
    EXPECT_EQ(sous->elementHTML.style("flex-grow"), "");
    EXPECT_EQ(sous->elementHTML.style("flex-wrap"), "nowrap");
    EXPECT_EQ(sous->elementHTML.parent(), fenetre.elementHTML);
  }
  EXPECT_EQ(dansLigne.elementHTML.style("margin"), "1em");
}

TEST_F(ConteneurTest, RowAlignmentSurvivesSwitchingBackToAColumn) {
  I_Conteneur ligne("ligne");
  EXPECT_EQ(ligne.elementHTML.style("flex-direction"), "row");
  EXPECT_EQ(ligne.elementHTML.style("align-items"), "center");
  // Switching to a column changes the direction but keeps the row's centring.
  ligne.modeLigne(false);
  EXPECT_EQ(ligne.elementHTML.style("flex-direction"), "column");
  EXPECT_EQ(ligne.elementHTML.style("align-items"), "center");
  I_Conteneur colonne;
  EXPECT_EQ(colonne.elementHTML.style("align-items"), "") << "a column keeps the default stretch";
  EXPECT_EQ(colonne.elementHTML.style("display"), "flex");
  EXPECT_EQ(colonne.elementHTML.style("align-content"), "flex-start");
}

TEST_F(ConteneurTest, CentringForms) {
  struct Cas {
    Longueur x, y, tx, ty;
    const char *gauche, *haut, *transformation;
  };
  // centrerAuto takes fractions of the size, so 0.5 becomes 50% and -0.5 becomes -50%. A zero
  // shift leaves the earlier translate(1%, 1%) in place.
  const Cas cas[] = {
      {0.5, 0.5, -0.5, -0.5, "50%", "50%", "translate(-50%, -50%)"},
      {0.5, 0, -0.5, 0, "50%", "0%", "translate(-50%, 0%)"},
      {"10px", 1, 0, 0, "10px", "100%", "translate(1%, 1%)"},
  };
  for (const Cas& c : cas) {
    I_Conteneur conteneur;
    conteneur.translation(1, 1);
    conteneur.centrerAuto(c.x, c.y, c.tx, c.ty);
    EXPECT_EQ(conteneur.elementHTML.style("position"), "absolute");
    EXPECT_EQ(conteneur.elementHTML.style("left"), c.gauche);
    EXPECT_EQ(conteneur.elementHTML.style("top"), c.haut);
    EXPECT_EQ(conteneur.elementHTML.style("transform"), c.transformation) << "zero shifts leave it unchanged";
  }
}

class ScrollMemoryTest : public RovudazTest {
 protected:
  // A list scrolled to 300 px, emptied and refilled.
  void SetUp() override {
    RovudazTest::SetUp();
    liste.activerAscenseur();
    liste.ajouterElement(liste.creer<I_Element>());
    liste.elementHTML.setNumber("scrollTop", 300);
    // Emptying remembers the 300 px position.
    liste.vider();
    liste.elementHTML.setNumber("scrollTop", 0);  // what emptying does to a real list
    // Refilling schedules the restore, and the tests check the state before the clock moves.
    liste.ajouterElement(liste.creer<I_Element>(), liste.creer<I_Element>());
  }
  double position() const { return liste.elementHTML.getNumber("scrollTop"); }
  I_Conteneur liste;
};

// The restore fires once after 1 ms and then clears the remembered position and the flag, so a
// later add does not jump back.
TEST_F(ScrollMemoryTest, RefilledListComesBackToThePlaceOnceAMillisecondLater) {
  EXPECT_EQ(liste.dernierePositionAscenseur, 300);
  EXPECT_TRUE(liste.calageAscenseurEnCours);
  EXPECT_EQ(position(), 0);
  VirtualClock::advance(1);
  EXPECT_EQ(position(), 300);
  EXPECT_EQ(liste.dernierePositionAscenseur, 0);
  EXPECT_FALSE(liste.calageAscenseurEnCours);
  liste.elementHTML.setNumber("scrollTop", 20);
  liste.ajouterElement(liste.creer<I_Element>());
  VirtualClock::advance(5);
  EXPECT_EQ(position(), 20) << "restored only once";
}

TEST_F(ScrollMemoryTest, ExplicitScrollToTheTopWins) {
  // Scrolling to the top after the refill overrides the pending restore.
  liste.defilementHaut();
  VirtualClock::advance(1);
  EXPECT_EQ(position(), 0);
}

TEST_F(ScrollMemoryTest, ScrollingSwitchedOffCancelsTheRestore) {
  liste.activerAscenseur(false);
  VirtualClock::advance(1);
  EXPECT_EQ(position(), 0);
  EXPECT_EQ(liste.elementHTML.style("overflow-y"), "hidden");
}

// The restore is still pending when the container is destroyed; advancing the clock must not touch
// the destroyed container.
TEST_F(ScrollMemoryTest, ContainerGoneBeforeTheRestoreIsHarmless) {
  auto autre = std::make_unique<I_Conteneur>();
  autre->activerAscenseur();
  autre->elementHTML.setNumber("scrollTop", 50);
  autre->vider();
  autre->ajouterElement(autre->creer<I_Element>());
  autre.reset();
  VirtualClock::advance(1);
}

TEST_F(ConteneurTest, ScrollToTheBottomIsRemembered) {
  I_Conteneur liste;
  liste.activerAscenseur();
  liste.elementHTML.setNumber("scrollHeight", 900);
  // Scrolls to scrollHeight and stores that as the position to restore.
  liste.defilementBas();
  EXPECT_EQ(liste.elementHTML.getNumber("scrollTop"), 900);
  EXPECT_EQ(liste.dernierePositionAscenseur, 900);
}

TEST_F(ConteneurTest, WindowModeStructureAndCloseButton) {
  I_Conteneur fenetre;
  I_Conteneur* fermee = nullptr;
  // Window mode makes a nowrap title span and the frame the only children, and both let the mouse
  // through.
  fenetre.modeFenetre("$titre", [&](I_Conteneur& f) { fermee = &f; });
  const auto enfants = fenetre.elementHTML.children();
  ASSERT_EQ(enfants.size(), 2u);
  EXPECT_EQ(enfants[0], fenetre.recupTitre());
  EXPECT_EQ(enfants[0].tag(), "span");
  EXPECT_TRUE(enfants[0].hasClass("titre"));
  EXPECT_EQ(enfants[0].text(), "$titre");
  EXPECT_EQ(enfants[0].style("white-space"), "nowrap");
  EXPECT_EQ(enfants[0].style("pointer-events"), "none");
  EXPECT_EQ(enfants[1], fenetre.cadre);
  EXPECT_TRUE(fenetre.cadre.hasClass("cadre"));
  EXPECT_EQ(fenetre.cadre.style("pointer-events"), "none");
  EXPECT_TRUE(fenetre.elementHTML.hasClass("fond"));
  EXPECT_TRUE(fenetre.elementHTML.hasClass("I_Fenetre"));
  EXPECT_EQ(fenetre.elementHTML.style("min-height"), "40px");

  ASSERT_NE(fenetre.boutonFermer, nullptr);
  const dom::Node bouton = fenetre.boutonFermer->elementHTML;
  EXPECT_EQ(bouton.tag(), "button");
  EXPECT_EQ(bouton.parent(), fenetre.cadre);
  EXPECT_TRUE(bouton.hasClass("bouton-fermer"));
  // The button takes clicks even though the frame around it lets them through.
  EXPECT_EQ(bouton.style("pointer-events"), "auto");
  dom::NativeDocument::click(bouton);
  EXPECT_EQ(fermee, &fenetre);
  EXPECT_EQ(sonsJoues(), (std::vector<std::string>{"bouton1@0.5"}));

  fenetre.defTitreFenetre("$autre");
  EXPECT_EQ(fenetre.recupTitre().text(), "$autre");
  fenetre.vider();
  EXPECT_TRUE(fenetre.elementHTML.children().empty()) << "emptying a window takes its title and frame too";
}

TEST_F(ConteneurTest, FrameIsMadeOnceAsFirstChild) {
  I_Conteneur conteneur;
  I_Element enfant;
  conteneur.ajouterElement(enfant);
  // The second call finds the frame already there and adds nothing; the first call inserted it
  // before the existing child.
  conteneur.afficherFondCadre().afficherFondCadre();
  const auto enfants = conteneur.elementHTML.children();
  ASSERT_EQ(enfants.size(), 2u);
  EXPECT_EQ(enfants[0], conteneur.cadre);
}

// Each click's action empties the list, which destroys the row that was clicked, and builds a new
// one. The clicked row must outlive its own handler.
TEST_F(ConteneurTest, ChildThatEmptiesItsListFromItsOwnClickIsKeptUntilTheClickEnds) {
  I_Conteneur liste;
  int clics = 0;
  std::function<void()> remplir = [&] {
    liste.vider();
    auto& ligne = liste.creer<I_Element>();
    ligne.rendreCliquable([&](dom::Event&) {
      ++clics;
      remplir();
    });
    liste.ajouterElement(ligne);
  };
  remplir();
  // Every click targets the current first row, the one built by the previous click.
  for (int i = 0; i < 3; ++i) dom::NativeDocument::click(liste.elementHTML.children().at(0));
  // After the clock moves, only the newest row remains.
  VirtualClock::advance(1);
  EXPECT_EQ(clics, 3);
  EXPECT_EQ(liste.elementHTML.children().size(), 1u);
}

TEST_F(ConteneurTest, CentredChildAndChildrenPutBehind) {
  I_Element parent, centre, derriere;
  // Passing true centres the child at full width; appendChild with true puts derriere before the
  // existing children.
  parent.ajouterElementCentre(centre, true);
  parent.appendChild(derriere, true);
  EXPECT_EQ(centre.elementHTML.style("margin"), "auto");
  EXPECT_EQ(centre.elementHTML.style("vertical-align"), "middle");
  EXPECT_EQ(centre.elementHTML.style("width"), "100%");
  EXPECT_EQ(parent.elementHTML.children().front(), derriere.elementHTML);
}

}  // namespace
}  // namespace lks
