// The inventory window fed with the server's bytes: one cell per item in message order, every
// message replacing the cells, a click sending the use request; messages cut short change nothing.
#include "game/interfaces/InterfaceInventoryTRK.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

// Uses the game-window fixture's helpers to feed server bytes, click nodes and read what was sent.
class InterfaceInventoryTest : public test::FenetreJeuTest {
 protected:
  // The cells are the children of the grid's element, in display order.
  static std::vector<dom::Node> cellules() { return InterfaceInventoryTRK::instance()->grille.elementHTML.children(); }
  // The pictures of a cell, bottom to top.
  static std::vector<std::string> images(const dom::Node& cellule) {
    std::vector<std::string> adresses;
    for (const auto& image : cellule.children()) adresses.push_back(image.getString("src"));
    return adresses;
  }
};

TEST_F(InterfaceInventoryTest, EachMessageReplacesTheCells) {
  struct Cas {
    const char* nom;
    std::string message;
    std::vector<std::string> icones;  // the top picture of each cell
  };
  // The cases run in order on the same window, so each later message must replace the cells left
  // by the one before, down to none.
  const std::vector<Cas> cas = {
      {"two items in message order", "65 4A 02 0101 00000010" + chaine("Hat") + "0102 0000FFFF" + chaine("Cape"),
       {adresse("interface/icones/16.png"), adresse("interface/icones/65535.png")}},
      {"one item replaces them", "65 4A 01 0103 FFFFFFFF" + chaine("Odd"), {adresse("interface/icones/-1.png")}},
      {"an empty inventory", "65 4A 00", {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    recevoir(c.message);
    // The window is placed directly in the page body rather than inside the game's layer.
    ASSERT_TRUE(InterfaceInventoryTRK::estAffiche());
    EXPECT_EQ(InterfaceInventoryTRK::instance()->elementHTML.parent(), dom::Node::body()) << "above the game's layer";
    const auto liste = cellules();
    ASSERT_EQ(liste.size(), c.icones.size());
    for (std::size_t n = 0; n < liste.size(); ++n) {
      // Every cell stacks the same background and frame, with the item's icon on top.
      EXPECT_EQ(images(liste[n]), (std::vector<std::string>{adresse("interface/icones/fond1.png"),
                                                            adresse("interface/icones/cadre1.png"), c.icones[n]}));
    }
  }
  // No case may leave an error in the console.
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(InterfaceInventoryTest, AClickSendsTheUseRequestOfItsItem) {
  recevoir("65 4A 02 0101 00000010" + chaine("Hat") + "FFFF 00000011" + chaine("Cape"));
  // Clicking the same cell twice sends the request twice; nothing collapses repeated clicks.
  cliquer(cellules()[1]);
  cliquer(cellules()[1]);
  cliquer(cellules()[0]);
  EXPECT_EQ(envois(), (std::vector<std::string>{compact("80 1D FFFF"), compact("80 1D FFFF"), compact("80 1D 0101")}));
}

TEST_F(InterfaceInventoryTest, ItsCloseButtonRemovesTheWindowUntilTheNextMessage) {
  recevoir("65 4A 01 0101 00000010" + chaine("Hat"));
  // The close button removes the window without sending anything, and the next inventory message,
  // even an empty one, shows it again.
  cliquer(InterfaceInventoryTRK::instance()->boutonFermer->elementHTML);
  EXPECT_FALSE(InterfaceInventoryTRK::estAffiche());
  recevoir("65 4A 00");
  EXPECT_TRUE(InterfaceInventoryTRK::estAffiche());
  EXPECT_TRUE(envois().empty());
}

TEST_F(InterfaceInventoryTest, TheLargestListIsShownWhole) {
  std::string message = "65 4A FF";
  // 255 items, the size the test name calls the largest, must all get a cell.
  for (int n = 0; n < 255; ++n) message += "0101 00000010" + chaine("Hat");
  recevoir(message);
  EXPECT_EQ(cellules().size(), 255u);
}

TEST_F(InterfaceInventoryTest, AMessageCutShortChangesNothing) {
  recevoir("65 4A 01 0101 00000010" + chaine("Hat"));
  const auto complet = octets("65 4A 02 0102 00000011" + chaine("Cape") + "0103 00000012" + chaine("Boots"));
  // Every prefix from two bytes up to one byte short of the whole message must log exactly one
  // error and keep the single cell from the earlier complete message.
  for (std::size_t longueur = 2; longueur < complet.size(); ++longueur) {
    SCOPED_TRACE(longueur);
    platform::ConsoleRecord::clear();
    recevoir(std::vector<std::uint8_t>(complet.begin(), complet.begin() + static_cast<std::ptrdiff_t>(longueur)));
    EXPECT_EQ(erreursConsole().size(), 1u);
    ASSERT_EQ(cellules().size(), 1u);
    EXPECT_EQ(images(cellules()[0]).back(), adresse("interface/icones/16.png"));
  }
}

}  // namespace
}  // namespace lks
