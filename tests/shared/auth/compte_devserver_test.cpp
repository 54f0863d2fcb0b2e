// The client's account messages against the real lks-devserver over loopback: the password hash the
// client computes is what the devserver checks, across connections.
#include <gtest/gtest.h>

#include "platform/net/native/loopback_network.hpp"
#include "platform/system/native/native_host_settings.hpp"
#include "platform/system/native/native_http.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/EtatZelk.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/auth/CryptUtil.hpp"
#include "shared/outils/auth/InfoJoueurPrincipal.hpp"
#include "tests/shared/outils/reseau/module_enregistreur.hpp"
#include "tests/support/devserver_process.hpp"

namespace lks {
namespace {

using platform::LoopbackNetwork;
using platform::VirtualClock;

// Test client that records each server callback as one line of text in journal, so every exchange
// can be checked against a single string.
class ClientCompte : public ModuleZelk {
 public:
  explicit ClientCompte(int port) : ModuleZelk("lks-trek", "1.2.1", "127.0.0.1", port) {}
  std::string familleTraduction() const override { return "lkstrk"; }

  std::vector<std::string> journal;
  // Set by connexionServeur; connecter waits on it to know the game connection is up.
  bool pret = false;

  void connexionServeur(const std::string&, const std::string&, const std::string&, std::int32_t) override { pret = true; }
  void afficherInterfaceCreationCompte(const ImageZelk& captcha) override { journal.push_back("captcha"); }
  void authentification(const ResultatAuthentification& r) override {
    // Logged as "connecte <name>[ invite] <max message length>", for example "connecte Zoe 200".
    journal.push_back("connecte " + r.nom + (r.invite ? " invite" : "") + " " + std::to_string(r.longueurMaxMessage));
  }
  void echecAuthentification(std::uint8_t erreur, const std::string&, const std::string&) override {
    journal.push_back("echec " + std::to_string(erreur));
  }
  void messageChat(const std::string& message, const std::string& auteur, std::optional<std::uint8_t> communaute,
                   int canal) override {
    // A message with no community is logged as c255, so it cannot be mistaken for community 0.
    journal.push_back("chat " + auteur + " c" + std::to_string(communaute.value_or(255)) + " " + message);
  }

  // Sends, then runs the sockets and the client's timers until the journal grows.
  std::string echange(MsgZelk&& message) {
    const std::size_t avant = journal.size();
    envoyer(message);
    // The size is taken before sending, so any new journal line counts as the reply, whichever
    // callback wrote it.
    const bool repondu = tourner([&] { return journal.size() > avant; });
    return repondu ? journal.back() : "(pas de réponse)";
  }
  bool connecter() {
    connexion();
    return tourner([&] { return pret; });
  }

 private:
  // Each pass of the loopback loop first fires the virtual timers that are due and then checks the
  // condition, so the client's timed work moves along with the sockets. It returns false once the
  // bound of 5000 is reached.
  static bool tourner(const std::function<bool()>& fini) {
    return LoopbackNetwork::runUntil(
        [&] {
          VirtualClock::runDue();
          return fini();
        },
        5000);
  }
};

class CompteDevserverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the client's global state so that player info and authorisation left by another test
    // do not carry over.
    EtatZelk::reinitialiser();
    platform::NativeHttp::useNetwork(true);
    // Points the client's web requests at the devserver's HTTP port on loopback, with real network
    // calls switched on by the line before.
    TradZelk::defHoteWeb("http://127.0.0.1:" + std::to_string(serveur.httpPort()) + "/");
    platform::HostSettings reglages;
    // A salt of 64 hex digits, the form the password hash accepts; the client hashes every
    // password with it.
    reglages.salt = std::string(32, 'a') + std::string(32, '5');
    platform::NativeHostSettings::set(reglages);
  }
  void TearDown() override { EtatZelk::reinitialiser(); }

  test::DevserverProcess serveur;
};

// The first block creates the account on one connection and drops it when the client leaves scope.
// The rest of the test logs in again on a new connection.
TEST_F(CompteDevserverTest, CreationThenLoginWithTheHashedPasswordAndChat) {
  {
    ClientCompte client(serveur.gamePort());
    ASSERT_TRUE(client.connecter());
    EXPECT_EQ(client.echange(ProtoMZelk::demandeCaptcha()), "captcha");
    EXPECT_EQ(client.echange(ProtoMZelk::creationCompte("Zoe", CryptUtil::hash("secret é"), "zoe@example.org", "empty")),
              "connecte Zoe 200");
    EXPECT_FALSE(InfoJoueurPrincipal::autorisation.estModerateur());
    // The line comes back to its sender, its one escaped sign restored.
    EXPECT_EQ(client.echange(ProtoMZelk::messageChat("a <b>")), "chat Zoe c0 a <b>");
  }
  ClientCompte client(serveur.gamePort());
  ASSERT_TRUE(client.connecter());
  // "secret e" and "secret é" differ in the low byte of one character, so their hashes differ and
  // the server refuses the login with error 2.
  EXPECT_EQ(client.echange(ProtoMZelk::connexionJoueur("Zoe", CryptUtil::hash("secret e"))), "echec 2");
  EXPECT_EQ(client.echange(ProtoMZelk::connexionJoueur("Zoe", CryptUtil::hash("secret é"))), "connecte Zoe 200");
  // An empty password hash sent for a name with no account gets a guest login.
  EXPECT_EQ(client.echange(ProtoMZelk::connexionJoueur("Souris", "")), "connecte Souris invite 200");
}

}  // namespace
}  // namespace lks
