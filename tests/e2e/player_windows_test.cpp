// The player's windows in the real host against the devserver: the own sheet with the character's
// picture, the head's equipment popup with an icon drawn from the cap's appearance, the inventory
// opened from the sheet, and a whole trade with the demo player Bob, item put on and countdown included.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "chat_session_test.hpp"

namespace lks::test {
namespace {

// Page helper: whether a canvas under a node has drawn anything.
constexpr const char* kDessine = R"(
  window.lksDessine = (noeud) => Array.from(noeud ? noeud.querySelectorAll('canvas') : []).some((c) => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    for (let i = 3; i < d.length; i += 4) if (d[i] > 0) return true;
    return false;
  });
)";

class PlayerWindowsTest : public ChatSessionTest {
 protected:
  void SetUp() override {
    ChatSessionTest::SetUp();
    session_->script(kDessine);
  }
};

TEST_F(PlayerWindowsTest, SheetEquipmentInventoryAndATradeWithBob) {
  // The own sheet: the guest's name, and the character drawn in its picture.
  ASSERT_TRUE(commande("/profil Souris", "lksFenetre('Profile') !== undefined")) << "the sheet never opened";
  EXPECT_TRUE(session_->attendre("lksFenetre('Profile').innerText.includes('Souris')"));
  EXPECT_TRUE(session_->attendre("lksDessine(lksFenetre('Profile'))")) << "the character's picture stays empty";
  capture("player-sheet.png");

  // The head's equipment over the sheet; the worn cap has no icon picture and is drawn from its appearance.
  ASSERT_TRUE(commande("/equip", "lksFenetre('Head') !== undefined")) << "the equipment popup never opened";
  EXPECT_TRUE(session_->attendre("lksDessine(lksFenetre('Head'))")) << "the cap's icon was not drawn";
  capture("player-equipment.png");
  session_->cliquer(element("Array.from(lksFenetre('Head').querySelectorAll('button.I_Bouton'))"
                            ".find((b) => b.textContent === 'Cancel')"));
  EXPECT_TRUE(session_->attendre("lksFenetre('Head') === undefined"));

  // The inventory from the sheet's button: the demo's four items.
  session_->cliquer(element("Array.from(lksFenetre('Profile').querySelectorAll('button.I_Bouton'))"
                            ".find((b) => b.textContent === 'Inventory')"));
  ASSERT_TRUE(session_->attendre("lksFenetre('Inventory') !== undefined")) << "the inventory never opened";
  EXPECT_TRUE(session_->attendre("lksFenetre('Inventory').querySelectorAll('img[src*=\"/icones/\"]').length === 12"))
      << "four cells of background, frame and icon";
  capture("player-inventory.png");
  session_->cliquer(element("lksFenetre('Inventory').querySelector('.bouton-fermer')"));
  EXPECT_TRUE(session_->attendre("lksFenetre('Inventory') === undefined"));

  // Bob asks for a trade; accepted, he puts a shell on his side, raises it to three, puts a pebble and
  // takes it back.
  ASSERT_TRUE(commande("/trade", "lksTexte('Bob wants to trade with you.')")) << "Bob's request never came";
  session_->cliquer(element("Array.from(document.querySelectorAll('button.I_Bouton'))"
                            ".find((b) => b.textContent === 'Accept' && b.getClientRects().length > 0)"));
  ASSERT_TRUE(session_->attendre("lksTexte('My Trade Items')")) << "the trade window never opened";
  const std::string valeurs = "Array.from(document.querySelectorAll('span.I_Texte')).filter((e) => "
                              "e.textContent.startsWith('Trade Value: ')).map((e) => e.textContent)";
  EXPECT_TRUE(session_->attendre(valeurs + "[1] === 'Trade Value: 2'")) << "Bob's pebble never came";
  EXPECT_TRUE(session_->attendre(valeurs + "[1] === 'Trade Value: 1'")) << "Bob never took his pebble back";

  // The player puts the first item of the picker on the trade.
  session_->cliquer(element("Array.from(document.querySelectorAll('div'))"
                            ".find((d) => d.textContent === '+' && d.style.border.includes('dashed'))"));
  const std::string selecteur = "Array.from(document.querySelectorAll('span.I_Texte'))"
                                ".find((e) => e.textContent === 'Select Items to Trade')";
  session_->cliquer(element(selecteur + ".nextElementSibling.firstElementChild"));
  EXPECT_TRUE(session_->attendre(valeurs + "[0] === 'Trade Value: 1'")) << "the item did not reach the player's side";
  capture("player-trade.png");

  // Both accept; the countdown runs and the trade completes.
  session_->cliquer(element("Array.from(document.querySelectorAll('button.I_Bouton'))"
                            ".find((b) => b.textContent === 'Accept' && b.getClientRects().length > 0)"));
  EXPECT_TRUE(session_->attendre("lksTexte('Both players accepted') && lksTexte('Completing in ')"))
      << "Bob did not accept, or no countdown";
  capture("player-trade-countdown.png");
  EXPECT_TRUE(session_->attendre("!lksTexte('My Trade Items')", std::chrono::seconds(10)))
      << "the trade window stayed after the completion";
  capture("player-trade-complete.png");
}

}  // namespace
}  // namespace lks::test
