/*
 * Tests for the single shared tooltip against the in-memory document. Each test shows a tooltip
 * for a target placed at x 100, y 200, 40 wide and 60 high, sends pointer events, then checks the
 * bubble's parent and position styles. Without an anchor the bubble follows the pointer 20 px to
 * its right. With one, it sits against the target's edge or centre and uses a CSS translate.
 */
#include "rovudaz_fixture.hpp"
#include "shared/interface/rovudaz/I_Tooltip.hpp"

namespace lks {
namespace {

class TooltipTest : public RovudazTest {
 protected:
  void SetUp() override {
    RovudazTest::SetUp();
    dom::Node::body().append(cible.elementHTML);
    dom::NativeDocument::setRect(cible.elementHTML, {100, 200, 40, 60});
  }
  static dom::Node bulle() { return I_Tooltip::instance().elementHTML; }
  static std::string style(const char* propriete) { return bulle().style(propriete); }
  I_Element cible;
};

TEST_F(TooltipTest, FollowsThePointerAndLeavesWithIt) {
  I_Tooltip::afficher(cible, std::string("$aide"));
  envoyer(cible.elementHTML, "mouseover", 10, 20);
  EXPECT_EQ(bulle().parent(), dom::Node::body());
  EXPECT_EQ(style("left"), "30px");
  EXPECT_EQ(style("top"), "20px");
  EXPECT_EQ(style("transform"), "");
  envoyer(dom::Node::document(), "mousemove", 50, 60);
  EXPECT_EQ(style("left"), "70px");
  EXPECT_EQ(style("top"), "60px");
  envoyer(cible.elementHTML, "mouseout");
  EXPECT_FALSE(bulle().parent());
  envoyer(dom::Node::document(), "mousemove", 0, 0);
  EXPECT_FALSE(bulle().parent()) << "moves no longer reach it";
}

TEST_F(TooltipTest, AnchorsAroundTheTarget) {
  struct Cas {
    I_Tooltip::Accroche accroche;
    const char *gauche, *haut, *transformation;
  };
  // Edges lie 20 px out from the target: top 200 - 20 = 180, bottom 200 + 60 + 20 = 280, left 100
  // - 20 = 80, right 140 + 20 = 160. The centre lines are x 120 and y 230.
  const Cas cas[] = {
      {I_Tooltip::HAUT, "120px", "180px", "translate(-50%, -100%)"},
      {I_Tooltip::BAS, "120px", "280px", "translate(-50%, 0)"},
      {I_Tooltip::GAUCHE, "80px", "230px", "translate(-100%, -50%)"},
      {I_Tooltip::DROITE, "160px", "230px", "translate(0, -50%)"},
      {I_Tooltip::CENTRE, "120px", "230px", "translate(-50%, -50%)"},
  };
  for (const Cas& c : cas) {
    // Each case uses a fresh target with its own anchor, removed by the mouseout at the end.
    I_Element autre;
    dom::Node::body().append(autre.elementHTML);
    dom::NativeDocument::setRect(autre.elementHTML, {100, 200, 40, 60});
    I_Tooltip::afficher(autre, std::string("$aide"), c.accroche);
    envoyer(autre.elementHTML, "mouseover", 0, 0);
    EXPECT_EQ(style("left"), c.gauche) << c.accroche;
    EXPECT_EQ(style("top"), c.haut) << c.accroche;
    EXPECT_EQ(style("transform"), c.transformation) << c.accroche;
    envoyer(autre.elementHTML, "mouseout");
  }
}

TEST_F(TooltipTest, OneOffsetGivenMakesTheOtherZero) {
  // Passing only 5 sets the horizontal offset and makes the vertical one 0, giving left 120 + 5 =
  // 125 and top 200 - 0 = 200.
  I_Tooltip::afficher(cible, std::string("$aide"), I_Tooltip::HAUT, 5);
  envoyer(cible.elementHTML, "mouseover");
  EXPECT_EQ(style("left"), "125px");
  EXPECT_EQ(style("top"), "200px");
}

TEST_F(TooltipTest, ShowsTheContentsLatestStateAtEachHover) {
  dom::Node contenu = dom::Node::create("div");
  contenu.setText("avant");
  // Node content is read at hover time, so the later setText is what shows.
  I_Tooltip::afficher(cible, contenu);
  contenu.setText("apres");
  envoyer(cible.elementHTML, "mouseover");
  EXPECT_EQ(bulle().text(), "apres");
  envoyer(cible.elementHTML, "mouseout");

  I_Element autre;
  dom::Node::body().append(autre.elementHTML);
  I_Tooltip::afficher(autre, std::string("$texte"));
  envoyer(autre.elementHTML, "mouseover");
  EXPECT_EQ(bulle().text(), "$texte") << "one tooltip, holding only the current content";
  const dom::Node etiquette = bulle().children().at(0);
  EXPECT_EQ(etiquette.style("background-color"), "#000000EE");
  EXPECT_EQ(etiquette.style("font-size"), "0.8em");
}

TEST_F(TooltipTest, TargetRemovedWhileShownHearsThePointerLeaveAtTheNextMove) {
  dom::Node contenu = dom::Node::create("div");
  I_Tooltip::afficher(cible, contenu, I_Tooltip::BAS);
  std::vector<std::string> sorties;
  cible.elementHTML.listen("mouseout", [&](dom::Event& e) { sorties.push_back(e.type); });
  envoyer(cible.elementHTML, "mouseover");
  // The target leaves while its bubble shows. The next document move hides the bubble and sends
  // one mouseout to the target's own listeners, and later moves send none.
  cible.retirer();
  envoyer(dom::Node::document(), "mousemove", 1, 1);
  EXPECT_FALSE(bulle().parent());
  EXPECT_EQ(sorties, std::vector<std::string>{"mouseout"}) << "the target's own listeners hear it too";
  envoyer(dom::Node::document(), "mousemove", 2, 2);
  EXPECT_EQ(sorties.size(), 1u) << "once";
}

TEST_F(TooltipTest, EndEventDefaultIsSuppressed) {
  I_Tooltip::afficher(cible, std::string("$aide"));
  dom::Event fin;
  fin.type = "touchend";
  // dispatch returns false because the touchend default was cancelled.
  EXPECT_FALSE(dom::NativeDocument::dispatch(cible.elementHTML, fin));
}

}  // namespace
}  // namespace lks
