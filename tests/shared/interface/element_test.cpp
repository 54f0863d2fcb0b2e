/*
 * Checks I_Element, a widget over one DOM node. It covers the default mouse and selection styles,
 * how lengths become CSS, backgrounds, absolute stretching, click actions with sound and hover,
 * dragging by a handle, and that a destroyed widget leaves no live listener. depuisNoeud maps a
 * node back to its widget only while the widget lives. Drag moves and releases are sent to the
 * document, not to the element.
 */
#include "platform/dom/native/native_document.hpp"
#include "rovudaz_fixture.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/I_Element.hpp"
#include "shared/interface/rovudaz/Rovudaz.hpp"

namespace lks {
namespace {

using ElementTest = RovudazTest;

TEST_F(ElementTest, NewElementLetsTheMouseThroughAndFindsItsWidget) {
  I_Element element;
  EXPECT_EQ(element.elementHTML.tag(), "div");
  EXPECT_EQ(element.elementHTML.style("pointer-events"), "none");
  EXPECT_EQ(element.elementHTML.style("user-select"), "none");
  // The node maps back to its widget. A container, unlike a plain element, takes the mouse.
  EXPECT_EQ(I_Element::depuisNoeud(element.elementHTML), &element);
  I_Conteneur conteneur;
  EXPECT_EQ(conteneur.elementHTML.style("pointer-events"), "auto");
}

TEST_F(ElementTest, TranslationForms) {
  struct Cas {
    Longueur x, y;
    const char* attendu;
  };
  // A number from -1 to 1 is a percentage written as it stands, so 0.5 gives 0.5% and not 50%.
  // Larger numbers are pixels, 0 stays bare, and strings pass through unchanged.
  const Cas cas[] = {
      {0.5, 100, "translate(0.5%, 100px)"},
      {"-50%", "0", "translate(-50%, 0)"},
      {0, 1, "translate(0, 1%)"},
      {2, -0.5, "translate(2px, -0.5%)"},
      {"calc(100% - 2em)", 1.5, "translate(calc(100% - 2em), 1.5px)"},
  };
  for (const Cas& c : cas) {
    I_Element element;
    element.translation(c.x, c.y);
    EXPECT_EQ(element.elementHTML.style("transform"), c.attendu);
  }
}

TEST_F(ElementTest, PlainBackgroundColoursAndCorners) {
  I_Element element;
  // The defaults are a black fill with 0.2em padding and margin and 10px corners. The two numbers
  // then set the padding and the corner radius in pixels.
  element.afficherFondUni();
  EXPECT_EQ(element.elementHTML.style("background-color"), "#000000");
  EXPECT_EQ(element.elementHTML.style("padding"), "0.2em");
  EXPECT_EQ(element.elementHTML.style("margin"), "0.2em");
  EXPECT_EQ(element.elementHTML.style("border-radius"), "10px");
  element.afficherFondUni(0x00ff00, 4, 6);
  EXPECT_EQ(element.elementHTML.style("background-color"), "#00ff00");
  EXPECT_EQ(element.elementHTML.style("padding"), "4px");
  EXPECT_EQ(element.elementHTML.style("border-radius"), "6px");
  element.afficherFondUni("#00000050");
  EXPECT_EQ(element.elementHTML.style("background-color"), "#00000050");
}

TEST_F(ElementTest, StretchInParentSetsOnlyTheGivenSides) {
  I_Element element;
  element.defCSS("top", "3px");
  // std::nullopt leaves top as it was set before; numbers become pixel lengths.
  element.etirerDansParent(0, 10, std::nullopt, "2em");
  EXPECT_EQ(element.elementHTML.style("position"), "absolute");
  EXPECT_EQ(element.elementHTML.style("left"), "0px");
  EXPECT_EQ(element.elementHTML.style("right"), "10px");
  EXPECT_EQ(element.elementHTML.style("top"), "3px");
  EXPECT_EQ(element.elementHTML.style("bottom"), "2em");
}

TEST_F(ElementTest, SecondClickActionReplacesTheFirstAndEachClickSounds) {
  I_Element element;
  std::vector<std::string> actions;
  element.rendreCliquable([&](dom::Event&) { actions.push_back("premiere"); });
  // Passing true replaces the first action, and each click plays one button sound.
  element.rendreCliquable([&](dom::Event&) { actions.push_back("seconde"); }, true);
  dom::NativeDocument::click(element.elementHTML);
  EXPECT_EQ(actions, (std::vector<std::string>{"seconde"}));
  EXPECT_EQ(sonsJoues(), (std::vector<std::string>{"bouton1@0.5"}));
  EXPECT_EQ(element.elementHTML.style("cursor"), "pointer");
  EXPECT_EQ(element.elementHTML.style("pointer-events"), "auto");

  // Hovering brightens the element and whitens its text, and leaving clears both.
  envoyer(element.elementHTML, "mouseenter");
  EXPECT_EQ(element.elementHTML.style("filter"), "brightness(120%)");
  EXPECT_EQ(element.elementHTML.style("color"), "#FFFFFF");
  envoyer(element.elementHTML, "mouseleave");
  EXPECT_EQ(element.elementHTML.style("filter"), "");
  EXPECT_EQ(element.elementHTML.style("color"), "");
}

TEST_F(ElementTest, ActionMayReplaceItselfWhileRunning) {
  I_Element element;
  int premieres = 0, secondes = 0;
  // The action replaces itself on its first run, so the second click runs only the replacement.
  element.rendreCliquable([&](dom::Event&) {
    ++premieres;
    element.rendreCliquable([&](dom::Event&) { ++secondes; });
  });
  dom::NativeDocument::click(element.elementHTML);
  dom::NativeDocument::click(element.elementHTML);
  EXPECT_EQ(premieres, 1);
  EXPECT_EQ(secondes, 1);
}

TEST_F(ElementTest, DestroyedWidgetLeavesNoLiveListenerOnItsNode) {
  dom::Node noeud;
  int clics = 0;
  {
    I_Element element;
    element.rendreCliquable([&](dom::Event&) { ++clics; });
    noeud = element.elementHTML;
    dom::Node::body().append(noeud);
  }
  // Destroying the widget detaches its node and removes its mapping, and a later click on the node
  // reaches no handler.
  EXPECT_FALSE(noeud.parent()) << "the node leaves the document with its widget";
  EXPECT_EQ(I_Element::depuisNoeud(noeud), nullptr);
  dom::NativeDocument::click(noeud);
  EXPECT_EQ(clics, 0);
}

TEST_F(ElementTest, DragMovesByThePointerAndStopsWhenDetached) {
  I_Conteneur fenetre;
  I_Element poignee;
  fenetre.appendChild(poignee);
  dom::Node::body().append(fenetre.elementHTML);
  // The element starts at offsetLeft 40 and offsetTop 30, so switching it to absolute keeps it
  // where it lay.
  fenetre.elementHTML.setNumber("offsetLeft", 40);
  fenetre.elementHTML.setNumber("offsetTop", 30);
  std::vector<std::pair<double, double>> retours;
  fenetre.rendreDeplacable(poignee, [&](double x, double y) { retours.emplace_back(x, y); });
  EXPECT_EQ(fenetre.elementHTML.style("position"), "absolute");
  EXPECT_EQ(fenetre.elementHTML.style("left"), "40px") << "switched to absolute where it lay";

  envoyer(fenetre.elementHTML, "mousedown", 100, 100);
  envoyer(dom::Node::document(), "mousemove", 110, 100);
  EXPECT_TRUE(retours.empty()) << "only the handle starts a drag";

  envoyer(poignee.elementHTML, "mousedown", 100, 100);
  // Each move adds the pointer's shift since the press to the start position. (110, 95) gives 40 +
  // 10 = 50 and 30 - 5 = 25, then (130, 200) gives 70 and 130, and the callback receives each new
  // position.
  envoyer(dom::Node::document(), "mousemove", 110, 95);
  envoyer(dom::Node::document(), "mousemove", 130, 200);
  EXPECT_EQ(fenetre.elementHTML.style("left"), "70px");
  EXPECT_EQ(fenetre.elementHTML.style("top"), "130px");
  EXPECT_EQ(retours, (std::vector<std::pair<double, double>>{{50, 25}, {70, 130}}));

  // A move while the element is detached ends the drag, so the moves after reattaching change
  // nothing.
  fenetre.retirer();
  envoyer(dom::Node::document(), "mousemove", 500, 500);
  dom::Node::body().append(fenetre.elementHTML);
  envoyer(dom::Node::document(), "mousemove", 600, 600);
  EXPECT_EQ(fenetre.elementHTML.style("left"), "70px") << "a detached element ends the drag";
  EXPECT_EQ(retours.size(), 2u);

  envoyer(poignee.elementHTML, "mousedown", 0, 0);
  // A release on the document also ends the drag.
  envoyer(dom::Node::document(), "mouseup", 0, 0);
  envoyer(dom::Node::document(), "mousemove", 10, 10);
  EXPECT_EQ(fenetre.elementHTML.style("left"), "70px") << "release ends the drag";
}

TEST_F(ElementTest, NativeDragOfTheNodeIsSuppressed) {
  I_Element element;
  // dispatch returns false, meaning the default drag of the node was cancelled.
  EXPECT_FALSE(dom::NativeDocument::dispatch(element.elementHTML, [] {
    dom::Event e;
    e.type = "dragstart";
    return e;
  }()));
}

TEST_F(ElementTest, StyleSheetPicturesComeFromTheWebHost) {
  // Ordinary pictures come from the resource base and the close button from the data base; both
  // are set as custom properties on the root element.
  Rovudaz::definirAdressesRessources("http://127.0.0.1:8080/ressources/", "http://127.0.0.1:8080/data/");
  const dom::Node racine = dom::Node::body().parent();
  EXPECT_EQ(racine.style("--lks-image-bois"), "url(\"http://127.0.0.1:8080/ressources/bois2.png\")");
  EXPECT_EQ(racine.style("--lks-image-bouton-fermer"), "url(\"http://127.0.0.1:8080/data/interface/bouton-fermer.png\")");
}

}  // namespace
}  // namespace lks
