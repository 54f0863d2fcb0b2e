// The trade: the request notification, the trade window's status, sides, cells and countdown fed
// with the server's bytes, the requests it sends, and messages cut short or out of place.
#include "game/interfaces/trade/InterfaceTradeTRK.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interfaces/trade/InterfaceNotificationTradeRequestTRK.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

using platform::VirtualClock;
using Cote = InterfaceTradeTRK::Cote;

// Builds trade messages as spaced hex: etat makes the trade record (56 8B), objet makes an item
// change (56 8C), and ouverture makes session 7's record between player 42 and Bob (99) with a
// two-item inventory, strings going through the fixture's chaine. Tests feed them to the client
// with recevoir, then read the InterfaceTradeTRK singleton and its static session fields and
// compare what was sent via envois and compact. Those static fields, including countdownInterval,
// outlive a closed window, which is why one test re-runs SetUp for each case. The three ids here
// are eight-digit hex, for example 0000002A = 42.
constexpr const char* kSession7 = "00000007";
constexpr const char* kJoueurLocal = "0000002A";  // 42, the logged-in player
constexpr const char* kBob = "00000063";          // 99

class InterfaceTradeTest : public test::FenetreJeuTest {
 protected:
  // The trade record: session, requester, target, the three flags, then the local player's items.
  static std::string etat(const std::string& session, const std::string& demandeur, const std::string& cible,
                          const std::string& drapeaux, const std::string& objets = "00") {
    // objets starts with an item count byte, so the default "00" means an empty inventory. Each
    // item is a u16 id, a u32 icon and a name.
    return "56 8B " + session + demandeur + cible + drapeaux + objets;
  }
  static std::string ouverture(const std::string& drapeaux = "00 00 00") {
    // Item 5 "Sword" has icon 0x0B = 11, and item 0 "Nothing" is the one the picker does not
    // offer.
    return etat(kSession7, kJoueurLocal, kBob, drapeaux, "02 0005 0000000B" + chaine("Sword") + "0000 00000001" +
                                                             chaine("Nothing"));
  }
  static std::string objet(const std::string& session, const std::string& expediteur, const std::string& identifiant,
                           const std::string& quantite) {
    // Session, sender, u16 item id, icon 11, the name "Sword", then a one-byte quantity.
    return "56 8C " + session + expediteur + identifiant + "0000000B" + chaine("Sword") + quantite;
  }

  static InterfaceTradeTRK& fenetre() { return *InterfaceTradeTRK::instance(); }
  static std::vector<std::uint16_t> identifiants(Cote cote) {
    std::vector<std::uint16_t> liste;
    // Reads the item id of each cell on the chosen side, in grid order.
    for (const auto& c : cote == Cote::MOI ? fenetre().casesMoi : fenetre().casesAutre) liste.push_back(c->objet.identifiant);
    return liste;
  }
  static std::string texte(const I_Texte& t) { return t.champ.text(); }
};

TEST_F(InterfaceTradeTest, StatusFollowsTheFlagsFirstMatchWinning) {
  struct Cas {
    const char* drapeaux;  // self accepted, other accepted, finalising
    const char* texte;
    const char* couleur;
  };
  // Finalising overrides both accept flags and gives "Both players accepted". Otherwise one accept
  // gives gold and no accept gives orange.
  const Cas cas[] = {
      {"00 00 00", "Waiting for both players", "#FFA500"},
      {"01 00 00", "You accepted, waiting for other player", "#FFD700"},
      {"00 01 00", "Other player accepted, waiting for you", "#FFD700"},
      {"01 01 00", "Both players accepted", "#00FF00"},
      {"00 00 01", "Both players accepted", "#00FF00"},
      {"01 00 01", "Both players accepted", "#00FF00"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.drapeaux);
    // Every case re-sends session 7, so the same window is refreshed rather than opened again.
    recevoir(ouverture(c.drapeaux));
    ASSERT_TRUE(InterfaceTradeTRK::estAffiche());
    EXPECT_EQ(texte(fenetre().statut), c.texte);
    EXPECT_EQ(fenetre().statut.champ.style("color"), c.couleur);
  }
  EXPECT_EQ(InterfaceTradeTRK::currentSessionId, 7);
  EXPECT_EQ(InterfaceTradeTRK::sessionRequesterId, 42);
  EXPECT_EQ(InterfaceTradeTRK::sessionTargetId, 99);
  ASSERT_EQ(InterfaceTradeTRK::playerInventory.size(), 2u);
  EXPECT_EQ(InterfaceTradeTRK::playerInventory[0].nom, "Sword");
  EXPECT_EQ(InterfaceTradeTRK::playerInventory[0].icone, 11);
  // None of the refreshes wrote to the console.
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(InterfaceTradeTest, AnItemGoesToTheSideOfItsSender) {
  struct Cas {
    const char* nom;
    const char* demandeur;
    const char* cible;
    const char* expediteur;
    std::vector<std::uint16_t> moi, autre;
  };
  // The side is decided only by whether the sender is the local player, not by who asked for the
  // trade. A sender who is neither party places nothing.
  const Cas cas[] = {
      {"I asked; mine", kJoueurLocal, kBob, kJoueurLocal, {5}, {}},
      {"I asked; Bob's", kJoueurLocal, kBob, kBob, {}, {5}},
      {"Bob asked; his", kBob, kJoueurLocal, kBob, {}, {5}},
      {"Bob asked; mine", kBob, kJoueurLocal, kJoueurLocal, {5}, {}},
      {"a sender outside the trade", kJoueurLocal, kBob, "00000037", {}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case needs its own trade, so the fixture is set up again.
    SetUp();  // a fresh client and trade for each case
    recevoir(etat(kSession7, c.demandeur, c.cible, "00 00 00"));
    recevoir(objet(kSession7, c.expediteur, "0005", "01"));
    EXPECT_EQ(identifiants(Cote::MOI), c.moi);
    EXPECT_EQ(identifiants(Cote::AUTRE), c.autre);
    // Exactly one console error, and only when the item was placed on neither side.
    EXPECT_EQ(erreursConsole().size(), c.moi.empty() && c.autre.empty() ? 1u : 0u);
  }
}

TEST_F(InterfaceTradeTest, ItemsOutsideTheOpenSessionAreIgnored) {
  recevoir(objet(kSession7, kBob, "0005", "01"));
  // An item that arrives before any record creates no window.
  EXPECT_EQ(InterfaceTradeTRK::instance(), nullptr) << "no window before the session's record";

  recevoir(ouverture());
  // An item for session 8 while session 7 is open is dropped without a console error.
  recevoir(objet("00000008", kBob, "0005", "01"));
  EXPECT_TRUE(identifiants(Cote::AUTRE).empty());
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(InterfaceTradeTest, QuantitiesChangeBadgesAndRemoveCells) {
  recevoir(ouverture());
  recevoir(objet(kSession7, kBob, "0005", "01"));
  recevoir(objet(kSession7, kBob, "0006", "01"));
  ASSERT_EQ(identifiants(Cote::AUTRE), (std::vector<std::uint16_t>{5, 6}));
  const auto& cellule = *fenetre().casesAutre[0];
  // A quantity of one shows no badge.
  EXPECT_FALSE(visible(cellule.badge.elementHTML)) << "no badge for one";
  EXPECT_EQ(texte(fenetre().valeurAutre), "Trade Value: 2");
  EXPECT_EQ(cellule.icone.image.getString("src"), adresse("interface/icones/11.png"));

  // A new quantity for an item that is already shown updates its cell in place rather than adding
  // a second one.
  recevoir(objet(kSession7, kBob, "0005", "03"));
  EXPECT_EQ(identifiants(Cote::AUTRE).size(), 2u);
  EXPECT_TRUE(visible(cellule.badge.elementHTML));
  EXPECT_EQ(texte(cellule.badge), "3");

  // A quantity of 00 removes the cell from the grid as well as from the list.
  recevoir(objet(kSession7, kBob, "0005", "00"));
  EXPECT_EQ(identifiants(Cote::AUTRE), (std::vector<std::uint16_t>{6}));
  EXPECT_EQ(fenetre().grilleAutre.elementHTML.children().size(), 1u);
  EXPECT_EQ(texte(fenetre().valeurAutre), "Trade Value: 1");
  recevoir(objet(kSession7, kBob, "0005", "00"));
  EXPECT_EQ(texte(fenetre().valeurAutre), "Trade Value: 1") << "taking back an absent item changes nothing";
  VirtualClock::runDue();
}

TEST_F(InterfaceTradeTest, ARefreshKeepsTheCellsAndANewSessionClearsThem) {
  recevoir(ouverture());
  recevoir(objet(kSession7, kBob, "0005", "01"));
  recevoir(objet(kSession7, kJoueurLocal, "0009", "01"));
  recevoir(ouverture("01 00 00"));
  // A refresh of the same session keeps both sides' cells.
  EXPECT_EQ(identifiants(Cote::AUTRE).size(), 1u);
  EXPECT_EQ(identifiants(Cote::MOI).size(), 1u);

  recevoir(etat("00000008", kJoueurLocal, kBob, "00 00 00"));
  EXPECT_TRUE(identifiants(Cote::AUTRE).empty());
  EXPECT_TRUE(identifiants(Cote::MOI).empty());
  // A new session clears both sides, leaving only the add button in the local player's grid.
  EXPECT_EQ(fenetre().grilleMoi.elementHTML.children().size(), 1u) << "only the add button";
  EXPECT_EQ(texte(fenetre().valeurMoi), "Trade Value: 0");
  EXPECT_EQ(texte(fenetre().valeurAutre), "Trade Value: 0");
}

TEST_F(InterfaceTradeTest, FinalisingCountsDownThreeTwoOne) {
  recevoir(ouverture("01 01 01"));
  const auto compte = [] { return fenetre().compteARebours.champ.text(); };
  // Finalising starts the countdown at 3.
  EXPECT_EQ(compte(), "Completing in 3s");
  VirtualClock::advance(999);
  // After 999 ms the text is unchanged; each step down needs a full 1000 ms.
  EXPECT_EQ(compte(), "Completing in 3s");
  VirtualClock::advance(1);
  EXPECT_EQ(compte(), "Completing in 2s");
  VirtualClock::advance(1000);
  EXPECT_EQ(compte(), "Completing in 1s");
  VirtualClock::advance(1000);
  // After 3000 ms the text empties and the interval is cleared, so later time changes nothing.
  EXPECT_EQ(compte(), "");
  EXPECT_FALSE(InterfaceTradeTRK::countdownInterval.has_value());
  VirtualClock::advance(5000);
  EXPECT_EQ(compte(), "");
}

TEST_F(InterfaceTradeTest, FinalisingAgainRestartsOneCountdown) {
  recevoir(ouverture("01 01 01"));
  // At 1500 ms the first countdown shows 2.
  VirtualClock::advance(1500);
  recevoir(ouverture("01 01 01"));
  const auto compte = [] { return fenetre().compteARebours.champ.text(); };
  EXPECT_EQ(compte(), "Completing in 3s");
  VirtualClock::advance(1000);
  // A second timer left running would already have ticked a second time here, so "2s" proves the
  // countdown was restarted rather than doubled.
  EXPECT_EQ(compte(), "Completing in 2s") << "one timer, not two";
  recevoir(ouverture("01 00 00"));
  EXPECT_EQ(compte(), "") << "a refresh that is not finalising stops it";
  EXPECT_FALSE(InterfaceTradeTRK::countdownInterval.has_value());
}

TEST_F(InterfaceTradeTest, EveryCloseStopsTheCountdownAndRemovesTheWindow) {
  struct Cas {
    const char* nom;
    std::function<void()> fermer;
  };
  // Every way of closing, whether from the server or by the player, must leave the session id at
  // 7.
  const std::vector<Cas> cas = {
      {"decline from the server", [this] { recevoir("56 8D"); }},
      {"completion with a record", [this] { recevoir("56 8E 00000007"); }},
      {"the window's close button", [] { cliquer(fenetre().boutonFermer->elementHTML); }},
      {"the Decline button", [] { cliquer(fenetre().boutonRefuser.bouton); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    recevoir(ouverture("01 01 01"));
    ASSERT_TRUE(InterfaceTradeTRK::countdownInterval.has_value());
    c.fermer();
    EXPECT_FALSE(InterfaceTradeTRK::estAffiche());
    EXPECT_FALSE(InterfaceTradeTRK::countdownInterval.has_value());
    EXPECT_EQ(InterfaceTradeTRK::currentSessionId, 7) << "the session is kept until the next one";
  }
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(InterfaceTradeTest, TheWindowsButtonsSendTheirRequests) {
  recevoir(ouverture());
  cliquer(fenetre().boutonAccepter.bouton);
  cliquer(fenetre().boutonRefuser.bouton);
  // Accept sends the session id; Decline sends a bare 56 8D and closes the window.
  EXPECT_EQ(envois(), (std::vector<std::string>{compact("56 8B 00000007"), compact("56 8D")}));
  EXPECT_FALSE(InterfaceTradeTRK::estAffiche());
}

TEST_F(InterfaceTradeTest, ThePickerOffersTheItemsAndPutsOneOnMySide) {
  recevoir(ouverture());
  cliquer(fenetre().boutonAjout.elementHTML);
  ASSERT_NE(fenetre().selecteur, nullptr);
  auto* selecteur = fenetre().selecteur.get();
  ASSERT_TRUE(selecteur->estAffiche());
  const auto cases = selecteur->grille.elementHTML.children();
  // The inventory holds Sword and Nothing, but only Sword (item 5) gets a cell.
  ASSERT_EQ(cases.size(), 1u) << "item 0 is not offered";

  cliquer(cases[0]);
  EXPECT_FALSE(selecteur->estAffiche());
  // Picking an item closes the picker and adds the item to the local player's side.
  EXPECT_EQ(identifiants(Cote::MOI), (std::vector<std::uint16_t>{5}));
  EXPECT_EQ(texte(fenetre().valeurMoi), "Trade Value: 1");

  // Picked a second time: still one cell.
  cliquer(fenetre().boutonAjout.elementHTML);
  cliquer(fenetre().selecteur->grille.elementHTML.children()[0]);
  EXPECT_EQ(identifiants(Cote::MOI).size(), 1u);
  // Each pick is sent to the server, even the repeat that did not add a second cell.
  EXPECT_EQ(envois(), (std::vector<std::string>{compact("56 8C 00000007 0005 01"), compact("56 8C 00000007 0005 01")}));

  // The cell's remove button takes it back without clicking the cell.
  const auto retrait = fenetre().casesMoi[0]->elementHTML.children().back();
  cliquer(retrait);
  EXPECT_TRUE(identifiants(Cote::MOI).empty());
  EXPECT_EQ(texte(fenetre().valeurMoi), "Trade Value: 0");
  // Taking the item back sends quantity 00.
  EXPECT_EQ(envois().back(), compact("56 8C 00000007 0005 00"));
  VirtualClock::runDue();
}

TEST_F(InterfaceTradeTest, ThePickerClosesOnItsButtonAndOutsideThePanel) {
  // The only item is item 0, so the picker shows the empty-inventory text instead.
  recevoir(etat(kSession7, kJoueurLocal, kBob, "00 00 00", "01 0000 00000001" + chaine("Nothing")));
  cliquer(fenetre().boutonAjout.elementHTML);
  auto& selecteur = *fenetre().selecteur;
  EXPECT_EQ(selecteur.grille.elementHTML.children().at(0).text(), "Your inventory is empty");
  cliquer(selecteur.panneau.elementHTML);
  EXPECT_TRUE(selecteur.estAffiche()) << "a click inside the panel";
  // A click on the picker's backdrop outside the panel closes it.
  cliquer(selecteur.elementHTML);
  EXPECT_FALSE(selecteur.estAffiche());
  cliquer(fenetre().boutonAjout.elementHTML);
  cliquer(fenetre().selecteur->boutonFermer.bouton);
  EXPECT_FALSE(fenetre().selecteur->estAffiche());
  // Opening and closing the picker sends nothing.
  EXPECT_TRUE(envois().empty());
}

TEST_F(InterfaceTradeTest, TheRequestNotificationAnswersForItsSession) {
  TradZelk::ajouterTexteLangue("en", "TradeRequest", "%1 wants to trade with you");
  TradZelk::selectionnerLangue("en");
  struct Cas {
    const char* nom;
    std::function<void(InterfaceNotificationTradeRequestTRK&)> repondre;
    const char* envoi;
  };
  const std::vector<Cas> cas = {
      {"accept", [](auto& n) { cliquer(n.boutonAccepter.bouton); }, "56 8B 0000000C"},
      {"decline", [](auto& n) { cliquer(n.boutonRefuser.bouton); }, "56 8D 0000000C"},
      {"close button", [](auto& n) { cliquer(n.boutonFermer->elementHTML); }, "56 8D 0000000C"},
  };
  std::vector<std::string> attendus;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // A request for session 12 (0x0C) from Bob, with a name that contains markup.
    recevoir("56 8A 0000000C " + std::string(kBob) + chaine("<b>Bob</b>"));
    auto& notification = *InterfaceNotificationTradeRequestTRK::instance();
    // While shown, the notification sits in the client's interface layer with z-index 1.
    ASSERT_TRUE(notification.elementHTML.parent());
    EXPECT_EQ(notification.elementHTML.parent(), LKSTrek::instance->coucheInterface());
    EXPECT_EQ(notification.elementHTML.style("z-index"), "1");
    EXPECT_EQ(notification.texte.champ.text(), "<b>Bob</b> wants to trade with you");
    // The name is inserted as text, so no child nodes are created from it.
    EXPECT_TRUE(notification.texte.champ.children().empty()) << "a name is never markup";
    c.repondre(notification);
    // Every answer detaches the notification and sends its own session id; the close button sends
    // the same bytes as Decline.
    EXPECT_FALSE(notification.elementHTML.parent());
    attendus.push_back(compact(c.envoi));
  }
  EXPECT_EQ(envois(), attendus);
}

// Each message cut short at every field changes nothing and leaves one console line.
TEST_F(InterfaceTradeTest, MessagesCutShortChangeNothing) {
  // The starting state is an accepted status, Bob's item 5 with quantity 3, and a notification
  // opened and then closed.
  recevoir(ouverture("01 00 00"));
  recevoir(objet(kSession7, kBob, "0005", "03"));
  recevoir("56 8A 0000000C " + std::string(kBob) + chaine("Bob"));
  InterfaceNotificationTradeRequestTRK::fermer();
  // Each message, if complete, would change something the loop checks: a finalising session 8 with
  // a Shield, removal of item 5, and a new request from Alice.
  const std::vector<std::string> messages = {
      etat("00000008", kBob, kJoueurLocal, "00 00 01", "01 0006 0000000C" + chaine("Shield")),
      objet(kSession7, kBob, "0005", "00"),
      "56 8A 0000000D " + std::string(kBob) + chaine("Alice"),
  };
  for (const auto& message : messages) {
    const auto complet = octets(message);
    // Cuts run from the 2-byte header up to one byte short of the full message.
    for (std::size_t longueur = 2; longueur < complet.size(); ++longueur) {
      SCOPED_TRACE(message + " cut to " + std::to_string(longueur));
      // The console is cleared for each cut, so the count of one applies to that cut alone.
      platform::ConsoleRecord::clear();
      recevoir(std::vector<std::uint8_t>(complet.begin(), complet.begin() + static_cast<std::ptrdiff_t>(longueur)));
      EXPECT_EQ(erreursConsole().size(), 1u);
      EXPECT_EQ(InterfaceTradeTRK::currentSessionId, 7);
      EXPECT_EQ(texte(fenetre().statut), "You accepted, waiting for other player");
      EXPECT_FALSE(InterfaceTradeTRK::countdownInterval.has_value());
      EXPECT_EQ(identifiants(Cote::AUTRE), (std::vector<std::uint16_t>{5}));
      EXPECT_EQ(texte(fenetre().casesAutre[0]->badge), "3");
      EXPECT_EQ(InterfaceTradeTRK::playerInventory.size(), 2u);
      EXPECT_FALSE(InterfaceNotificationTradeRequestTRK::instance()->elementHTML.parent());
    }
  }
  // No cut message made the client send anything.
  EXPECT_TRUE(envois().empty());
}

}  // namespace
}  // namespace lks
