// The game menu and the promo code window against the in-memory document: the menu's buttons and
// Escape, the code sent as typed, the items a code brings and the answers that show nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/interfaces/InterfaceOptionsTRK.hpp"
#include "game/interfaces/panneaux/InterfaceMenuTRK.hpp"
#include "game/interfaces/panneaux/promoCodesTRK.hpp"
#include "platform/system/native/native_page.hpp"
#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

// The helpers find buttons and pictures by tag in the in-memory document and click or fill them
// directly.
class MenuJeuTest : public test::FenetreJeuTest {
 protected:
  static std::vector<dom::Node> boutons(const dom::Node& racine) {
    return dom::NativeDocument::findAll(racine, [](const dom::Node& n) { return n.tag() == "button"; });
  }
  // A menu button by its label (no language is loaded, so the label is its key).
  static void cliquerMenu(const std::string& cle) {
    // The first button with that label is clicked. If none has it, FAIL records the failure and
    // returns from this helper only, so the test goes on.
    for (const auto& bouton : boutons(InterfaceMenuTRK::instance()->fenetre().elementHTML)) {
      if (bouton.text() == cle) {
        cliquer(bouton);
        return;
      }
    }
    FAIL() << "no button " << cle;
  }
  static std::vector<std::vector<std::string>> cellulesResultats() {
    std::vector<std::vector<std::string>> cellules;
    // There is one entry per child of the results element, holding the src of its pictures in
    // document order.
    for (const auto& cellule : promoCodesTRK::instance()->resultats().elementHTML.children()) {
      std::vector<std::string> images;
      for (const auto& image : dom::NativeDocument::findAll(cellule, [](const dom::Node& n) { return n.tag() == "img"; })) {
        images.push_back(image.getString("src"));
      }
      cellules.push_back(images);
    }
    return cellules;
  }
  // The value is set directly, so maxlength does not shorten it; the limit of twelve is checked
  // only as the attribute.
  static void taperCode(const std::string& code) { promoCodesTRK::instance()->champCode().champ.setString("value", code); }
  static void echanger() {
    // Every button labelled $bouton.redeem is clicked, not just the first.
    for (const auto& bouton : boutons(promoCodesTRK::instance()->fenetre().elementHTML)) {
      if (bouton.text() == "$bouton.redeem") cliquer(bouton);
    }
  }
};

TEST_F(MenuJeuTest, TheMenuOpensTheOptionsAndThePromoCodesAndLeavingReloadsThePage) {
  InterfaceMenuTRK::afficher();
  ASSERT_TRUE(InterfaceMenuTRK::estAffiche());
  const auto& fenetre = InterfaceMenuTRK::instance()->fenetre();
  EXPECT_EQ(fenetre.titre.text(), "$texte.menu");
  EXPECT_EQ(fenetre.elementHTML.style("min-width"), "10em");
  EXPECT_EQ(fenetre.elementHTML.style("max-width"), "40vw");
  EXPECT_EQ(fenetre.elementHTML.style("max-height"), "60vh");
  std::vector<std::string> libelles;
  for (const auto& bouton : boutons(fenetre.elementHTML)) libelles.push_back(bouton.text());
  for (const char* cle : {"$texte.options", "$texte.promocodes", "$bouton.quitter"}) {
    EXPECT_NE(std::find(libelles.begin(), libelles.end(), cle), libelles.end()) << cle;
  }

  cliquerMenu("$texte.options");
  EXPECT_TRUE(InterfaceOptionsTRK::estAffiche());
  cliquerMenu("$texte.promocodes");
  EXPECT_TRUE(promoCodesTRK::estAffiche());
  // The reload count is read before leaving, so the press on quit must add exactly one.
  const int rechargements = platform::NativePage::reloads();
  cliquerMenu("$bouton.quitter");
  EXPECT_EQ(platform::NativePage::reloads(), rechargements + 1);
  EXPECT_TRUE(envois().empty()) << "the menu sends nothing";

  InterfaceMenuTRK::afficher(false);
  EXPECT_FALSE(InterfaceMenuTRK::estAffiche());
}

TEST_F(MenuJeuTest, EscapeShowsTheMenuWhenHiddenAndHidesItWhenShown) {
  // Each Escape press, keydown then keyup, flips the menu: shown, then hidden, then shown again.
  for (const bool attendu : {true, false, true}) {
    dom::NativeDocument::key("keydown", "Escape", "Escape");
    dom::NativeDocument::key("keyup", "Escape", "Escape");
    EXPECT_EQ(InterfaceMenuTRK::estAffiche(), attendu);
  }
}

TEST_F(MenuJeuTest, ACodeIsSentAsTypedWithTheLowByteOfThePlayerAndCannotBeLongerThanTwelve) {
  promoCodesTRK::afficher();
  auto& fenetre = *promoCodesTRK::instance();
  EXPECT_EQ(fenetre.fenetre().titre.text(), "$texte.promocodes");
  EXPECT_EQ(fenetre.champCode().champ.attribute("maxlength"), "12");
  // The typed code contains non-ASCII letters and must go out as the same string, encoded by
  // chaine.
  taperCode("ÉTÉ-2026");
  echanger();
  // (66, 33): u8 the player's low byte (42), the code.
  EXPECT_EQ(envois(), std::vector<std::string>{"42212A" + chaine("ÉTÉ-2026")});
}

TEST_F(MenuJeuTest, TheItemsOfACodeShowOneCellEachUntilTheWindowIsOpenedAgain) {
  // (66, 34) before the window exists: nothing to fill, nothing lost.
  recevoir("4222 00000001 00000003 00000007" + chaine("Epee"));
  // A result that arrives with no window open does not create one.
  EXPECT_EQ(promoCodesTRK::instance(), nullptr);

  promoCodesTRK::afficher();
  // i32 count, then per item i32 code, i32 picture, the name.
  recevoir("4222 00000002 00000003 00000007" + chaine("Epee") + "00000004 00000010" + chaine("Bouclier"));
  const std::vector<std::vector<std::string>> attendu{
      {adresse("interface/icones/fond1.png"), adresse("interface/icones/cadre1.png"), adresse("interface/icones/7.png")},
      {adresse("interface/icones/fond1.png"), adresse("interface/icones/cadre1.png"), adresse("interface/icones/16.png")},
  };
  EXPECT_EQ(cellulesResultats(), attendu);
  EXPECT_EQ(promoCodesTRK::instance()->resultats().elementHTML.children().at(0).style("padding"), "40px");

  // A negative count followed by a text, and a count of zero, both leave the two cells as they
  // are.
  const struct {
    const char* cas;
    std::string message;
  } sansEffet[] = {
      {"an error", "4222 FFFFFFFF" + chaine("code inconnu")},
      {"no items", "4222 00000000"},
  };
  for (const auto& c : sansEffet) {
    recevoir(c.message);
    EXPECT_EQ(cellulesResultats().size(), 2u) << c.cas;
  }
  // Opening the window again empties the results.
  promoCodesTRK::afficher();
  EXPECT_TRUE(cellulesResultats().empty());
}

}  // namespace
}  // namespace lks
