// The client's connection against the real lks-devserver over loopback: handshake, welcome, language,
// language file, ping, keep-alive, a server move, and the never-connected end.
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include "platform/net/native/loopback_network.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/native/native_http.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/EtatZelk.hpp"
#include "shared/outils/ModuleZelk.hpp"
#include "shared/outils/TradZelk.hpp"
#include "tests/support/devserver_process.hpp"

namespace lks {
namespace {

using platform::LoopbackNetwork;
using platform::VirtualClock;

class ClientDeTest : public ModuleZelk {
 public:
  ClientDeTest(const std::string& adresse, int port) : ModuleZelk("lks-trek", "1.2.1", adresse, port) {}
  std::string familleTraduction() const override { return "lkstrk"; }

  std::vector<std::string> journal;
  void connexionServeur(const std::string& langue, const std::string&, const std::string& pays, std::int32_t) override {
    journal.push_back("connexionServeur " + langue + " " + pays);
  }
  void deconnexionSocket(bool pasDeConnexion, int code, const std::string&) override {
    journal.push_back(std::string(pasDeConnexion ? "jamais connecte" : "connexion perdue ") +
                      (pasDeConnexion ? "" : std::to_string(code)));
  }
};

// Socket events and the client's timers that are due (HTTP answers come from zero-delay timers).
bool attendre(const std::function<bool()>& condition, int delaiMs = 5000) {
  return LoopbackNetwork::runUntil(
      [&] {
        VirtualClock::runDue();
        return condition();
      },
      delaiMs);
}

// The client keeps running while the server's log is awaited.
bool attendreJournal(const test::DevserverProcess& serveur, const std::string& texte) {
  return attendre([&] { return serveur.log().find(texte) != std::string::npos; });
}

std::uint16_t portLibre() {
  boost::asio::io_context io;
  boost::asio::ip::tcp::acceptor sonde(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
  return sonde.local_endpoint().port();
}

class ConnexionDevserverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EtatZelk::reinitialiser();
    platform::NativeHttp::useNetwork(true);
  }
  void TearDown() override { EtatZelk::reinitialiser(); }
};

TEST_F(ConnexionDevserverTest, HandshakeLanguagePingKeepAliveAndServerMove) {
  test::DevserverProcess destination;
  test::DevserverProcess serveur("after (176, 1) send (28, 6) i8 -7\n"
                                 "expect (28, 6) u8 249\n"
                                 "expect (26, 26)\n"
                                 "send (28, 98) str \"127.0.0.1:" + std::to_string(destination.gamePort()) + "\"\n");
  TradZelk::defHoteWeb("http://127.0.0.1:" + std::to_string(serveur.httpPort()) + "/");
  ClientDeTest client("127.0.0.1", serveur.gamePort());
  client.connexion();

  // Handshake, welcome, language selection and confirmation, then the shared texts are loaded.
  ASSERT_TRUE(attendre([&] { return !client.journal.empty(); }));
  EXPECT_EQ(client.journal, (std::vector<std::string>{"connexionServeur en GB"}));
  EXPECT_TRUE(client.connecteAuServeur());
  EXPECT_EQ(TradZelk::recupLangueEnCours(), "en");
  EXPECT_TRUE(serveur.waitForLog("recv (28, 1) u16 4, "));
  EXPECT_TRUE(serveur.waitForLog("str \"lks-trek\", str \"1.2.1\""));
  EXPECT_TRUE(serveur.waitForLog("recv (176, 1) str \"en\""));
  EXPECT_EQ(platform::NativeHttp::requests().size(), 1u);
  EXPECT_TRUE(platform::NativeHttp::requests()[0].find("/trad/commun-en.txt?v=") != std::string::npos);

  // The ping is answered.
  EXPECT_TRUE(attendreJournal(serveur, "script: line 2: met")) << serveur.log();

  // The keep-alive after 15 s of the client's time; then the server moves the client.
  VirtualClock::advance(15000);
  ASSERT_TRUE(attendre([&] { return client.adresseServeur() != "127.0.0.1"; }));
  ASSERT_TRUE(attendre([&] { return client.estConnecte(); }));
  EXPECT_EQ(client.adresseServeur(), "127.0.0.1:" + std::to_string(destination.gamePort()));
  EXPECT_TRUE(attendreJournal(serveur, "script: done")) << serveur.log();
  EXPECT_TRUE(attendreJournal(destination, "recv (28, 1) u16 4, "));
  // The new server welcomes the client again; the move itself reports no disconnection.
  ASSERT_TRUE(attendre([&] { return client.journal.size() == 2; }));
  EXPECT_EQ(client.journal, (std::vector<std::string>{"connexionServeur en GB", "connexionServeur en GB"}));
  EXPECT_EQ(serveur.log().find("sequence byte"), std::string::npos) << serveur.log();
}

TEST_F(ConnexionDevserverTest, EveryPortRefusedIsTheNeverConnectedEnd) {
  ClientDeTest client("127.0.0.1", portLibre());
  client.defPorts({portLibre(), portLibre()});
  client.connexion();
  ASSERT_TRUE(attendre([&] { return !client.journal.empty(); }));
  EXPECT_EQ(client.journal, (std::vector<std::string>{"jamais connecte"}));
}

}  // namespace
}  // namespace lks
