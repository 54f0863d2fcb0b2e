// Notification cards against the in-memory document: the identifiers both sides agree on, one card
// shown at a time, what the server is told, and the card's rise and fade on the virtual clock.
#include "game/interfaces/NotificationTRK.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

using platform::VirtualClock;

class NotificationTest : public test::FenetreJeuTest {
 protected:
  // Server messages: (128, 98) show, (128, 99) close, (128, 100) renumber.
  void montrer(int id, const std::string& texte) { recevoir("8062" + hex16(id) + chaine(texte)); }
  void fermer(int id) { recevoir("8063" + hex16(id)); }
  void renumeroter(int ancien, int nouveau) { recevoir("8064" + hex16(ancien) + hex16(nouveau)); }
  static std::string hex16(int v) {
    char texte[8];
    std::snprintf(texte, sizeof texte, "%04X", v);
    return texte;
  }
  // Client requests: (144, 34) close, (144, 35) register.
  static std::string demandeFermeture(int id) { return "9022" + hex16(id); }
  static std::string enregistrement(int id, const std::string& texte) { return "9023" + hex16(id) + chaine(texte); }

  // The identifiers of the cards on screen, in the interface layer.
  std::vector<int> affichees() const {
    std::vector<int> ids;
    for (int id = 0; id <= 65535; ++id) {
      auto* carte = NotificationTRK::recup(static_cast<std::uint16_t>(id));
      if (carte && carte->estAffichee()) ids.push_back(id);
    }
    return ids;
  }
  static bool dansLaPage(NotificationTRK& carte) {
    return LKSTrek::instance->coucheInterface().contains(carte.carte().elementHTML);
  }
};

TEST_F(NotificationTest, ServerCardsShowOneAtATimeAndEachNewerOneClosesTheShownOneTellingTheServer) {
  montrer(5, "$quete.nouvelle");
  ASSERT_NE(NotificationTRK::recup(5), nullptr);
  EXPECT_TRUE(dansLaPage(*NotificationTRK::recup(5)));
  EXPECT_EQ(NotificationTRK::recup(5)->carte().elementHTML.text(), "$quete.nouvelle");  // no language loaded
  EXPECT_TRUE(envois().empty());

  // A card of the client's own takes the next identifier and is told to the server.
  NotificationTRK::afficher("Bonjour <b>toi</b>");
  EXPECT_EQ(affichees(), std::vector<int>{6});
  EXPECT_EQ(envois(), (std::vector<std::string>{demandeFermeture(5), enregistrement(6, "Bonjour <b>toi</b>")}));
  // Set as text, never as markup.
  EXPECT_EQ(NotificationTRK::recup(6)->carte().elementHTML.text(), "Bonjour <b>toi</b>");

  // A server card while the client's is shown closes the client's, telling the server.
  montrer(20, "serveur");
  EXPECT_EQ(affichees(), std::vector<int>{20});
  EXPECT_EQ(envois().back(), demandeFermeture(6));
  EXPECT_EQ(NotificationTRK::dernierIdentifiant(), 20);
}

TEST_F(NotificationTest, ServerCloseAndRenumberActOnKnownIdentifiersAndLeaveTheRestAlone) {
  montrer(3, "trois");
  NotificationTRK& carte = *NotificationTRK::recup(3);
  const auto avant = envois().size();

  fermer(99);  // unknown
  renumeroter(98, 4);  // unknown
  EXPECT_EQ(affichees(), std::vector<int>{3});

  renumeroter(3, 7);
  EXPECT_EQ(NotificationTRK::recup(3), nullptr);
  EXPECT_EQ(NotificationTRK::recup(7), &carte);
  EXPECT_EQ(carte.identifiant(), 7);
  EXPECT_EQ(NotificationTRK::dernierIdentifiant(), 7);

  fermer(7);  // the server closes it: nothing goes back
  EXPECT_FALSE(carte.estAffichee());
  EXPECT_EQ(NotificationTRK::recup(7), nullptr);
  EXPECT_EQ(envois().size(), avant);
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(NotificationTest, RenumberingOntoAnIdentifierInUseIsRefusedWithAConsoleLine) {
  montrer(3, "trois");
  NotificationTRK& trois = *NotificationTRK::recup(3);
  montrer(4, "quatre");
  NotificationTRK& quatre = *NotificationTRK::recup(4);
  renumeroter(3, 4);
  EXPECT_EQ(NotificationTRK::recup(3), &trois);
  EXPECT_EQ(NotificationTRK::recup(4), &quatre);
  EXPECT_EQ(erreursConsole().size(), 1u);
}

TEST_F(NotificationTest, FreshIdentifiersWrapFromTheLastOneToOneAndSkipThoseInUse) {
  const struct {
    std::vector<int> serveur;  // server cards shown first
    int attendu;               // the client's next card
  } cas[] = {
      {{}, 1},
      {{41}, 42},
      {{65534}, 65535},
      {{65535}, 1},
      {{1, 2, 65535}, 3},  // 1 and 2 are still registered (closed by newer cards, but the server said nothing)
  };
  for (const auto& c : cas) {
    NotificationTRK::detruire();
    for (const int id : c.serveur) montrer(id, "s");
    EXPECT_EQ(NotificationTRK::afficher("c").identifiant(), c.attendu);
  }
}

TEST_F(NotificationTest, AnIdentifierShownAgainReplacesItsCard) {
  montrer(8, "premier");
  NotificationTRK* premier = NotificationTRK::recup(8);
  montrer(8, "second");
  ASSERT_NE(NotificationTRK::recup(8), premier);
  EXPECT_EQ(NotificationTRK::recup(8)->texte(), "second");
  EXPECT_EQ(affichees(), std::vector<int>{8});
  EXPECT_TRUE(envois().empty());  // the server gave the identifier again: nothing to tell it
}

TEST_F(NotificationTest, AMessageCutShortChangesNothing) {
  montrer(2, "deux");
  recevoir("8062 0009 0005 6869");  // the text's length runs past the end
  recevoir("8064 0002");              // no new identifier
  EXPECT_EQ(NotificationTRK::recup(9), nullptr);
  EXPECT_EQ(affichees(), std::vector<int>{2});
  EXPECT_EQ(NotificationTRK::recup(2)->identifiant(), 2);
}

TEST_F(NotificationTest, TheCardRisesThenFadesAndIsRemovedOnceGone) {
  NotificationTRK& carte = NotificationTRK::afficher("x");
  EXPECT_EQ(carte.carte().elementHTML.style("bottom"), "12.000000%");
  VirtualClock::advance(NotificationTRK::DUREE_APPARITION_MS + 20);
  EXPECT_EQ(carte.carte().elementHTML.style("bottom"), "15.000000%");

  // A click closes it and tells the server.
  cliquer(carte.carte().elementHTML);
  EXPECT_EQ(envois().back(), demandeFermeture(1));
  const dom::Node noeud = carte.carte().elementHTML;
  VirtualClock::advance(NotificationTRK::DUREE_DISPARITION_MS / 2);
  EXPECT_TRUE(LKSTrek::instance->coucheInterface().contains(noeud));
  VirtualClock::advance(NotificationTRK::DUREE_DISPARITION_MS);
  EXPECT_FALSE(LKSTrek::instance->coucheInterface().contains(noeud));
  EXPECT_EQ(NotificationTRK::recup(1), nullptr);
}

TEST_F(NotificationTest, ACardWithADurationClosesByItselfWithoutTellingTheServer) {
  NotificationTRK& carte = NotificationTRK::afficher("quête", 4000);
  const auto avant = envois().size();
  VirtualClock::advance(3990);
  EXPECT_TRUE(carte.estAffichee());
  VirtualClock::advance(20);
  EXPECT_FALSE(carte.estAffichee());
  EXPECT_EQ(NotificationTRK::recup(1), nullptr);
  EXPECT_EQ(envois().size(), avant);
}

}  // namespace
}  // namespace lks
