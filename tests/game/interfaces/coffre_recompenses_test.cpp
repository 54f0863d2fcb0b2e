// The gift chest against the in-memory document: the cards the message lists, choosing and
// unchoosing a gift, the request validate sends, and messages it cannot read.
#include "game/interfaces/recompenses/InterfaceRecompenseRencontre.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/interface/rovudaz/elements/I_Bouton.hpp"
#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

class CoffreRecompensesTest : public test::FenetreJeuTest {
 protected:
  // (128, 58): i32 chest, u8 count, per gift i32 id and i32 category.
  InterfaceRecompenseRencontre& coffre() {
    recevoir("803A 00000309 03  0000000B 00000001  0000000C 00000002  0000000D 00000001");
    return *InterfaceRecompenseRencontre::instance();
  }
  static std::vector<std::string> images(const dom::Node& noeud) {
    std::vector<std::string> sources;
    for (const auto& image : dom::NativeDocument::findAll(noeud, [](const dom::Node& n) { return n.tag() == "img"; })) {
      sources.push_back(image.getString("src"));
    }
    return sources;
  }
};

TEST_F(CoffreRecompensesTest, EachGiftIsACardWithItsNamePictureFrameAndDescription) {
  auto& fenetre = coffre();
  EXPECT_TRUE(LKSTrek::instance->coucheInterface().contains(fenetre.fenetre().elementHTML));
  auto& carte = fenetre.carte(1);
  EXPECT_NE(carte.elementHTML.text().find("$don.12.nom"), std::string::npos);
  EXPECT_NE(carte.elementHTML.text().find("$don.12.description"), std::string::npos);
  EXPECT_EQ(images(carte.elementHTML),
            (std::vector<std::string>{adresse("interface/dons/12.jpg"), adresse("interface/dons/cadres/2.png")}));
  EXPECT_THROW(fenetre.carte(3), std::out_of_range);
  EXPECT_TRUE(fenetre.boutonValider().bouton.getFlag("disabled"));
}

TEST_F(CoffreRecompensesTest, ACardClickedSelectsItAgainUnselectsItAndValidateSendsTheChoice) {
  auto& fenetre = coffre();
  const struct {
    std::size_t clic;
    std::optional<std::size_t> selection;
  } clics[] = {{0, 0}, {2, 2}, {2, std::nullopt}, {1, 1}};
  for (const auto& c : clics) {
    cliquer(fenetre.carte(c.clic).elementHTML);
    EXPECT_EQ(fenetre.selection(), c.selection);
    for (std::size_t n = 0; n < 3; ++n) {
      const bool choisie = c.selection == n;
      EXPECT_EQ(fenetre.carte(n).elementHTML.style("border"), choisie ? "4px solid #ffd74f" : "");
      // The border takes the place of 4px of padding, so the card keeps its size.
      EXPECT_EQ(fenetre.carte(n).elementHTML.style("padding"), choisie ? "0.5em" : "calc(0.5em + 4px)");
    }
    EXPECT_EQ(fenetre.boutonValider().bouton.getFlag("disabled"), !c.selection);
  }
  EXPECT_TRUE(envois().empty());
  cliquer(fenetre.boutonValider().bouton);
  // (144, 9): i32 chest, i32 gift
  EXPECT_EQ(envois(), std::vector<std::string>{compact("9009 00000309 0000000C")});
  EXPECT_FALSE(LKSTrek::instance->coucheInterface().contains(fenetre.fenetre().elementHTML));
}

TEST_F(CoffreRecompensesTest, AChestCutShortIsNotShownAndAChestWithoutGiftsCanOnlyBeClosed) {
  recevoir("803A 00000309 02 0000000B 00000001 0000000C");
  EXPECT_EQ(InterfaceRecompenseRencontre::instance(), nullptr);
  recevoir("803A 00000309 00");
  auto& fenetre = *InterfaceRecompenseRencontre::instance();
  cliquer(fenetre.boutonValider().bouton);
  EXPECT_TRUE(envois().empty());
}

}  // namespace
}  // namespace lks
