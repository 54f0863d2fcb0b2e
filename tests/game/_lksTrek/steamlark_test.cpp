// The Steam bridge without a host (ours), in debug mode, and over a host object that answers like the
// Steam client library: callbacks on the virtual clock, the ticket asked at start or forced at login.
#include "game/_lksTrek/Steamlark.hpp"

#include <gtest/gtest.h>

#include "game/_lksTrek/EtatTRK.hpp"
#include "platform/net/native/scripted_websocket.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"
#include "tests/shared/outils/reseau/module_enregistreur.hpp"

namespace lks {
namespace {

using platform::VirtualClock;

// Host that counts its inits, callback runs and forced ticket fetches. It keeps the ticket
// callback unanswered until a test calls it, and answers a fixed id, language and forced ticket.
struct HoteSteamFactice : HoteSteam {
  // What init reports; a test sets it false to follow the failing start.
  bool initReussit = true;
  int inits = 0;
  int rappels = 0;
  int recuperationsForcees = 0;
  std::function<void(const Ticket&)> reponseTicket;

  bool init() override {
    ++inits;
    return initReussit;
  }
  void runCallbacks() override { ++rappels; }
  // Only stores the callback, so a ticket arrives exactly when the test calls reponseTicket, and
  // possibly never.
  void getAuthSessionTicket(std::function<void(const Ticket&)> reponse) override { reponseTicket = std::move(reponse); }
  Ticket forceAuthTicketRecovery() override {
    ++recuperationsForcees;
    // Read back as lowercase hex, these four bytes give "000fa5ff", leading zero bytes kept.
    return {0x00, 0x0F, 0xA5, 0xFF};
  }
  std::string getSteamId() override { return "76561190000000042"; }
  std::string getCurrentGameLanguage() override { return "german"; }
};

class SteamlarkTest : public ::testing::Test {
 protected:
  // The first test needs no host and debug mode off, and another test switches debug mode on, so
  // state is reset before and after each test.
  void SetUp() override { EtatTRK::reinitialiser(); }
  void TearDown() override { EtatTRK::reinitialiser(); }

  // Installs a host object and keeps a view of it for the test.
  HoteSteamFactice& installerHote() {
    auto hote = std::make_unique<HoteSteamFactice>();
    auto& vue = *hote;
    // Ownership passes to Steamlark, so the reference is taken before the move.
    Steamlark::defHote(std::move(hote));
    return vue;
  }
};

TEST_F(SteamlarkTest, WithoutAHostObjectTheBridgeIsInactiveAndSendsNothing) {
  platform::ScriptedNetwork reseau;
  test::ModuleEnregistreur module(reseau);
  module.defPorts({5555});
  module.connexion();
  reseau.last().open();

  EXPECT_FALSE(Steamlark::steamActif());
  EXPECT_FALSE(Steamlark::initialisation());
  EXPECT_EQ(Steamlark::recupSteamId(), std::nullopt);
  EXPECT_EQ(Steamlark::recupLangue(), std::nullopt);
  EXPECT_EQ(Steamlark::recupTicketAuthentification(), "");
  Steamlark::initialisationReseau();
  // Without a host, starting the network adds no frame after the handshake and no timer besides
  // the keep-alive.
  EXPECT_EQ(reseau.last().sent().size(), 1u) << "only the handshake";
  EXPECT_EQ(VirtualClock::pendingTimers(), 1u) << "only the connection's keep-alive";
}

TEST_F(SteamlarkTest, DebugModeAnswersTheTestValuesWithoutAHostAndSendsThemToTheServer) {
  Steamlark::modeDebug = true;
  EXPECT_TRUE(Steamlark::steamActif());
  EXPECT_TRUE(Steamlark::initialisation());
  EXPECT_EQ(Steamlark::recupSteamId(), Steamlark::IDENTIFIANT_DEBUG);
  EXPECT_EQ(Steamlark::recupLangue(), "fr");
  EXPECT_EQ(Steamlark::recupTicketAuthentification(), Steamlark::TICKET_DEBUG);

  platform::ScriptedNetwork reseau;
  test::ModuleEnregistreur module(reseau);
  module.defPorts({5555});
  module.connexion();
  reseau.last().open();
  Steamlark::initialisationReseau();
  ASSERT_EQ(reseau.last().sent().size(), 2u);
  // The frame after the handshake carries code (26, 12). Its body opens with a 16-bit field,
  // skipped here, and then holds the id and the language as strings.
  const auto trame = test::lireTrameClient(reseau.last().sent()[1]);
  EXPECT_EQ(trame.code, ProtoMZelk::fusionCode(26, 12));
  ChaineOctet corps(trame.corps);
  corps.l16();
  EXPECT_EQ(corps.lChaine(), Steamlark::IDENTIFIANT_DEBUG);
  EXPECT_EQ(corps.lChaine(), "fr");
}

TEST_F(SteamlarkTest, FirstInitialisationStartsCallbacksEveryHundredMillisecondsAndStoresTheAskedTicket) {
  auto& hote = installerHote();
  ASSERT_TRUE(Steamlark::steamActif());
  EXPECT_TRUE(Steamlark::initialisation());
  EXPECT_TRUE(Steamlark::initialisation());
  EXPECT_EQ(hote.inits, 1) << "later calls return at once";

  // Callbacks every 100 ms over 350 ms run at 100, 200 and 300: 3 calls.
  VirtualClock::advance(350);
  EXPECT_EQ(hote.rappels, 3);

  ASSERT_TRUE(hote.reponseTicket);
  // The ticket is stored as lowercase hex, DE AD 01 → "dead01". Once it has come, reading it
  // forces no fetch.
  hote.reponseTicket({0xDE, 0xAD, 0x01});
  EXPECT_EQ(Steamlark::recupTicketAuthentification(), "dead01");
  EXPECT_EQ(hote.recuperationsForcees, 0);
  EXPECT_EQ(Steamlark::recupSteamId(), "76561190000000042");
  EXPECT_EQ(Steamlark::recupLangue(), "german");
}

TEST_F(SteamlarkTest, ALoginBeforeTheAskedTicketArrivedFetchesOneAtOnceAndKeepsIt) {
  auto& hote = installerHote();
  Steamlark::initialisation();
  // The asked ticket never came, so the first read forces a fetch. The second read reuses the kept
  // ticket, hence a single forced fetch.
  EXPECT_EQ(Steamlark::recupTicketAuthentification(), "000fa5ff");
  EXPECT_EQ(Steamlark::recupTicketAuthentification(), "000fa5ff");
  EXPECT_EQ(hote.recuperationsForcees, 1);
}

TEST_F(SteamlarkTest, AFailedInitIsReportedAndStartsNoCallbacks) {
  auto& hote = installerHote();
  hote.initReussit = false;
  EXPECT_FALSE(Steamlark::initialisation());
  EXPECT_FALSE(Steamlark::initialisationOk());
  // After a failed init no timer was set, so advancing the clock runs no callbacks and no ticket
  // is asked.
  VirtualClock::advance(500);
  EXPECT_EQ(hote.rappels, 0);
  EXPECT_FALSE(hote.reponseTicket);
}

}  // namespace
}  // namespace lks
