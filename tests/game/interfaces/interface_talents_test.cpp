// The talents window against the in-memory document: tiers and their looks, prices, the obtain
// button, the tabs and what each click asks the server, the list's scroll, and trees it cannot lay out.
#include "game/interfaces/talents/InterfaceTalents.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/interface/rovudaz/elements/I_Bouton.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"
#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

// Builds talent-window server messages as uppercase hex. T holds one talent's code and its owned
// and unlockable flags. h zero-pads a value to a given number of hex digits, arbre packs one tree,
// message wraps the trees with the header and the trailing figures, and six makes a six-talent
// tree whose codes run consecutively, so tier n has code premier + n − 1. Tests feed each message
// through recevoir, read the InterfaceTalents singleton, and compare button clicks with envois.
struct T {
  int code;
  bool possede, deblocable;
};

class InterfaceTalentsTest : public test::FenetreJeuTest {
 protected:
  static std::string h(int v, int chiffres) {
    char texte[16];
    // "%0*X" takes the width from chiffres, so h(7, 4) is "0007" and h(true, 2) is "01".
    std::snprintf(texte, sizeof texte, "%0*X", chiffres, v);
    return texte;
  }
  static std::string arbre(int id, const std::vector<T>& talents) {
    // The talent count is written from the real vector size, so trees of five or seven talents
    // declare their true length.
    std::string texte = h(id, 4) + h(static_cast<int>(talents.size()), 2);
    for (const auto& t : talents) texte += h(t.code, 4) + h(t.possede, 2) + h(t.deblocable, 2);
    return texte;
  }
  // (128, 96): u8 kind, u16 selected, u16 tree count, trees, u16 points, u16 level, i32 xp, i32 xp required.
  static std::string message(int type, int selection, const std::vector<std::string>& arbres, int points = 3,
                             int niveau = 12, int xp = 50, int requis = 200) {
    // "8060" is the (128, 96) header in hex: 0x80 = 128 and 0x60 = 96.
    std::string texte = "8060" + h(type, 2) + h(selection, 4) + h(static_cast<int>(arbres.size()), 4);
    for (const auto& a : arbres) texte += a;
    return texte + h(points, 4) + h(niveau, 4) + h(xp, 8) + h(requis, 8);
  }
  static std::vector<T> six(int premier, std::vector<std::pair<bool, bool>> etats = {}) {
    std::vector<T> talents;
    for (int n = 0; n < 6; ++n) {
      // Tiers beyond the given states are neither owned nor unlockable.
      const auto etat = n < static_cast<int>(etats.size()) ? etats[n] : std::pair{false, false};
      talents.push_back({premier + n, etat.first, etat.second});
    }
    return talents;
  }
  // Dereferenced without a check; tests call it only after a message has created the window.
  InterfaceTalents& talents() { return *InterfaceTalents::instance(); }
  std::string texteBouton() { return talents().boutonObtenir()->champ.text(); }
};

TEST(PrixTalent, TiersCost1223344AndTheAlternativeOfAnOwnedTierIsFree) {
  const int prix[] = {1, 2, 2, 3, 4, 4};
  // prix is indexed by palier − 1. With true as the second argument, tiers 2, 3, 5 and 6 cost
  // nothing, while tiers 1 and 4 keep their price.
  for (int palier = 1; palier <= 6; ++palier) {
    EXPECT_EQ(InterfaceTalents::prixPalier(palier, false), prix[palier - 1]) << palier;
    const bool alternative = palier == 2 || palier == 3 || palier == 5 || palier == 6;
    EXPECT_EQ(InterfaceTalents::prixPalier(palier, true), alternative ? 0 : prix[palier - 1]) << palier;
  }
}

TEST_F(InterfaceTalentsTest, TheObtainButtonShowsThePriceOfTheSelectedTierAndIsEnabledWhenItCanBeBought) {
  // %1 is replaced by the price of the selected tier.
  TradZelk::ajouterTexteLangue("en", "talents.obtenir", "Obtain (%1 points)");
  TradZelk::selectionnerLangue("en");
  const struct {
    int selection;
    std::vector<std::pair<bool, bool>> etats;  // owned, unlockable of tiers 1 to 6
    std::string texte;
    bool actif;
  } cas[] = {
      {103, {{true, false}, {true, false}, {false, true}}, "Obtain (0 points)", true},   // tier 2 owned: tier 3 free
      {103, {{true, false}, {false, true}, {false, true}}, "Obtain (2 points)", true},
      {105, {{true, false}, {true, false}, {false, false}, {true, false}}, "Obtain (4 points)", false},
      {106, {{}, {}, {}, {}, {true, false}, {false, true}}, "Obtain (0 points)", true},  // tier 5 owned
      {101, {}, "Obtain (1 points)", false},
  };
  // Selections 103, 105, 106 and 101 are tiers 3, 5, 6 and 1 of tree 7. A free price shows up only
  // for tier 3 with tier 2 owned and tier 6 with tier 5 owned; tier 5 after an owned tier 4 costs
  // its full 4.
  for (const auto& c : cas) {
    recevoir(message(0, c.selection, {arbre(7, six(101, c.etats))}));
    ASSERT_NE(talents().boutonObtenir(), nullptr);
    EXPECT_EQ(texteBouton(), c.texte) << c.selection;
    // The button is enabled exactly when the selected tier is unlockable, whatever its price.
    EXPECT_EQ(talents().boutonObtenir()->bouton.getFlag("disabled"), !c.actif) << c.selection;
  }
  // A selected talent outside the trees: its description, without a button.
  recevoir(message(0, 999, {arbre(7, six(101))}));
  EXPECT_EQ(talents().boutonObtenir(), nullptr);
  EXPECT_NE(talents().description().elementHTML.text().find("$talent.999.description"), std::string::npos);
  // Selection 0 empties the description.
  recevoir(message(0, 0, {arbre(7, six(101))}));
  EXPECT_EQ(talents().description().elementHTML.text(), "");
}

TEST_F(InterfaceTalentsTest, EachTierLooksOwnedBuyableLockedOrSelected) {
  // Selection 104 is tier 4, which is unlockable. Tier 5 is both owned and unlockable, and the
  // test expects the owned look for it.
  recevoir(message(0, 104, {arbre(7, six(101, {{true, false}, {false, true}, {false, false}, {false, true}, {true, true}}))}));
  const struct {
    int palier;
    const char* bordure;
    const char* lueur;
    const char* filtre;
  } cas[] = {
      {1, "2px solid #45b667", "", ""},
      {2, "2px solid transparent", "", "sepia(0.9) brightness(0.8)"},
      {3, "2px solid transparent", "", "grayscale(1) brightness(0.3)"},
      {4, "2px solid #ffd74f", "0px 0px 8px #ffd74f", "sepia(0.9) brightness(0.8)"},  // selected
      {5, "2px solid #45b667", "", ""},
  };
  for (const auto& c : cas) {
    const auto& noeud = talents().palier(7, c.palier)->elementHTML;
    EXPECT_EQ(noeud.style("border"), c.bordure) << c.palier;
    EXPECT_EQ(noeud.style("box-shadow"), c.lueur) << c.palier;
    EXPECT_EQ(noeud.style("filter"), c.filtre) << c.palier;
  }
  // Selected and owned: the selection's border, no filter.
  recevoir(message(0, 101, {arbre(7, six(101, {{true, false}}))}));
  EXPECT_EQ(talents().palier(7, 1)->elementHTML.style("border"), "2px solid #ffd74f");
  EXPECT_EQ(talents().palier(7, 1)->elementHTML.style("filter"), "");
}

TEST_F(InterfaceTalentsTest, TabsTiersAndTheObtainButtonAskTheServer) {
  // A kind-1 answer highlights tab 1 and leaves the other two tabs dimmed.
  recevoir(message(1, 0, {arbre(7, six(101)), arbre(8, six(201, {{false, true}}))}));
  for (int type = 0; type < 3; ++type) {
    EXPECT_EQ(talents().onglet(type).elementHTML.style("background-color"), type == 1 ? "#44662c" : "#00000050");
  }
  // (144, 32): u8 kind, u16 tree, u8 tier
  cliquer(talents().onglet(2).elementHTML);  // nothing selected: tree and tier 0
  // Sends the current kind 1 with tree 8, tier 1. The previous tab click asked the server but did
  // not change the local kind.
  cliquer(talents().palier(8, 1)->elementHTML);
  recevoir(message(1, 201, {arbre(7, six(101)), arbre(8, six(201, {{false, true}}))}));
  // Sends kind 0 together with the selection tree 8, tier 1 taken from the latest answer.
  cliquer(talents().onglet(0).elementHTML);
  // The obtain request (0x21 = 33) carries only the selected tree and tier.
  cliquer(talents().boutonObtenir()->bouton);
  EXPECT_EQ(envois(), (std::vector<std::string>{compact("9020 02 0000 00"), compact("9020 01 0008 01"),
                                                compact("9020 00 0008 01"),
                                                // (144, 33): u16 tree, u8 tier
                                                compact("9021 0008 01")}));
}

TEST_F(InterfaceTalentsTest, TheLevelGaugeAndPointsShowTheMessagesFigures) {
  TradZelk::ajouterTexteLangue("en", "talents.pointsRestant", "%1 points left");
  TradZelk::selectionnerLangue("en");
  const struct {
    int xp, requis;
    const char* largeur;
  } cas[] = {{50, 200, "25.000000%"}, {300, 200, "100.000000%"}, {-5, 200, "0.000000%"}, {10, 0, "0.000000%"}};
  for (const auto& c : cas) {
    recevoir(message(0, 0, {arbre(7, six(101))}, 5, 12, c.xp, c.requis));
    EXPECT_EQ(talents().remplissageExperience().elementHTML.style("width"), c.largeur);
    EXPECT_EQ(talents().texteExperience().champ.text(), std::to_string(c.xp) + " / " + std::to_string(c.requis));
  }
  EXPECT_EQ(talents().texteNiveau().champ.text(), "12");
  EXPECT_EQ(talents().textePoints().champ.text(), "5 points left");
}

TEST_F(InterfaceTalentsTest, AnAnswerOfTheSameKindKeepsTheBoxesAndScrollAnotherKindStartsAtTheTop) {
  const auto arbres = std::vector{arbre(7, six(101)), arbre(8, six(201))};
  recevoir(message(0, 0, arbres));
  // Keeps the box's address so the test can tell reuse from rebuilding.
  I_Conteneur* boite = talents().palier(8, 6);
  talents().listeArbres().elementHTML.setNumber("scrollTop", 120);
  recevoir(message(0, 205, arbres));  // an answer of the same kind
  // The same pointer proves the boxes were not rebuilt for an answer of the same kind.
  EXPECT_EQ(talents().palier(8, 6), boite);
  EXPECT_EQ(talents().listeArbres().elementHTML.getNumber("scrollTop"), 120);
  // An answer of another kind rebuilds the list: tree 8's boxes are gone and the scroll returns to
  // 0.
  recevoir(message(1, 0, {arbre(9, six(301))}));
  EXPECT_EQ(talents().palier(8, 6), nullptr);
  ASSERT_NE(talents().palier(9, 6), nullptr);
  EXPECT_EQ(talents().listeArbres().elementHTML.getNumber("scrollTop"), 0);
}

TEST_F(InterfaceTalentsTest, TreesWithFiveOrSevenTalentsAreReadWholeAndLaidOutInSixBoxes) {
  auto cinq = six(101);
  cinq.pop_back();
  auto sept = six(201);
  sept.push_back({207, false, true});
  recevoir(message(0, 0, {arbre(7, cinq), arbre(8, sept), arbre(9, six(301))}, 4, 3));
  ASSERT_NE(InterfaceTalents::instance(), nullptr);
  // One console error for each tree whose size is not six.
  EXPECT_EQ(erreursConsole().size(), 2u);
  // Level 3 can be read correctly only if the seven-talent tree was consumed in full, including
  // its seventh entry.
  EXPECT_EQ(talents().texteNiveau().champ.text(), "3");  // read after the trees
  for (const int id : {7, 8, 9}) {
    for (int palier = 1; palier <= 6; ++palier) EXPECT_NE(talents().palier(id, palier), nullptr) << id << " " << palier;
  }
  // The five-talent tree still gets a sixth box, but that box has no image.
  EXPECT_TRUE(dom::NativeDocument::findAll(talents().palier(7, 6)->elementHTML,
                                           [](const dom::Node& n) { return n.tag() == "img"; })
                  .empty());
  // A message cut short changes nothing; an unknown kind is left out.
  recevoir(message(2, 0, {arbre(5, six(501))}).substr(0, 30));
  recevoir(message(3, 0, {arbre(5, six(501))}));
  EXPECT_EQ(talents().typeArbresEnCours(), 0);
  EXPECT_EQ(talents().palier(5, 1), nullptr);
}

}  // namespace
}  // namespace lks
