/*
 * Drives ModuleZelk through ModuleEnregistreur on scripted sockets and a virtual clock. Each test
 * resets EtatZelk first. connecter() calls connexion() on port 5555 and opens the newest socket,
 * which makes the client send its handshake. The tests check the frames the client sends
 * (handshake fields, sequence bytes, keep-alives), how received bytes are reassembled and
 * dispatched per frame, port fallback, server moves, which end is reported on disconnection, and
 * errors on sends made while disconnected.
 */
#include "shared/outils/ModuleZelk.hpp"

#include <gtest/gtest.h>

#include <set>

#include "platform/system/console.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/EtatZelk.hpp"
#include "tests/shared/outils/reseau/module_enregistreur.hpp"

namespace lks {
namespace {

using platform::ConsoleRecord;
using platform::ScriptedNetwork;
using platform::ScriptedSocket;
using platform::VirtualClock;
using test::hex;
using test::lireTrameClient;
using test::ModuleEnregistreur;
using test::trameServeur;

class ModuleZelkTest : public ::testing::Test {
 protected:
  void SetUp() override { EtatZelk::reinitialiser(); }

  // Connected, with the handshake sent.
  ScriptedSocket& connecter() {
    // One port only, so a refused connection cannot fall back to another.
    module.defPorts({5555});
    module.connexion();
    // Opening the socket stands for the server accepting, and the handshake goes out at that
    // point. Each call takes the newest socket from the network.
    reseau.last().open();
    return reseau.last();
  }

  std::vector<std::uint16_t> codesEnvoyes(const ScriptedSocket& socket) {
    std::vector<std::uint16_t> codes;
    // Parses each sent message as a single frame and keeps its code.
    for (const auto& envoi : socket.sent()) codes.push_back(lireTrameClient(envoi).code);
    return codes;
  }

  // Keeps only the console lines marked as errors.
  std::vector<std::string> erreursConsole() {
    std::vector<std::string> erreurs;
    for (const auto& ligne : ConsoleRecord::lines()) {
      if (ligne.error) erreurs.push_back(ligne.text);
    }
    return erreurs;
  }

  ScriptedNetwork reseau;
  ModuleEnregistreur module{reseau};
};

// The handshake is the first frame on the socket, with sequence 0 and code 0x1C01, which is (28,
// 1). Its body must match field for field and end with nothing left over.
TEST_F(ModuleZelkTest, OpensOnTheGamePortAndSendsTheHandshakeFirst) {
  auto& socket = connecter();
  EXPECT_EQ(socket.url(), "ws://127.0.0.1:5555");
  ASSERT_EQ(socket.sent().size(), 1u);
  const auto trame = lireTrameClient(socket.sent()[0]);
  EXPECT_EQ(trame.sequence, 0);
  ChaineOctet corps(trame.corps);
  EXPECT_EQ(corps.l16(), 0x1C01);
  EXPECT_EQ(corps.l16(), 4) << "protocol version";
  EXPECT_EQ(corps.lChaine(), "en");
  EXPECT_EQ(corps.lChaine(), "-");
  EXPECT_EQ(corps.lChaine(), "js");
  EXPECT_FALSE(corps.lChaine().empty()) << "the engine's identification";
  EXPECT_EQ(corps.l32s(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(corps.lChaine(), "-");
  EXPECT_EQ(corps.l32s(), 0);
  EXPECT_EQ(corps.l32s(), 0);
  EXPECT_EQ(corps.lChaine(), "lks-trek");
  EXPECT_EQ(corps.lChaine(), "1.2.1");
  EXPECT_EQ(corps.lChaine(), "");
  EXPECT_FALSE(corps.contenuRestant());
  EXPECT_TRUE(module.estConnecte());
  EXPECT_TRUE(module.connexionReussit());
}

// The handshake plus 100 keep-alives make 101 frames. Index 99 has sequence 99, and index 100
// wraps back to 0, so the sequence counts modulo 100.
TEST_F(ModuleZelkTest, SequenceBytesRunFromZeroToNinetyNinePerSocket) {
  auto& socket = connecter();
  for (int i = 0; i < 100; ++i) module.envoyer(ProtoMZelk::antiAFK());
  ASSERT_EQ(socket.sent().size(), 101u);
  EXPECT_EQ(lireTrameClient(socket.sent()[99]).sequence, 99);
  EXPECT_EQ(lireTrameClient(socket.sent()[100]).sequence, 0) << "the 101st message";

  // A new socket after a server move starts again at 0.
  module.changementServeur("127.0.0.2");
  reseau.last().open();
  EXPECT_EQ(lireTrameClient(reseau.last().sent()[0]).sequence, 0);
}

// Each handler records its low code and the message size, and the sizes include the two code
// bytes: 3 fields give 5.
TEST_F(ModuleZelkTest, FramesAreDispatchedOnceWhateverTheChunking) {
  std::vector<std::string> recus;
  for (std::uint8_t bas : {1, 2, 3}) {
    module.protocole().ajouterPaquet(200, bas, [&recus, bas](MsgZelk& m) {
      recus.push_back(std::to_string(bas) + ":" + std::to_string(m.recupTaille()));
    });
  }
  // Three frames; the second needs a two-byte length prefix.
  std::vector<std::uint8_t> flux;
  auto ajouter = [&flux](std::uint8_t bas, std::size_t champs) {
    auto message = MsgZelk::nv(200, bas);
    for (std::size_t i = 0; i < champs; ++i) message.e8(0xEE);
    const auto trame = trameServeur(message);
    flux.insert(flux.end(), trame.begin(), trame.end());
  };
  ajouter(1, 3);
  // 2 + 298 = 300 bytes, whose length prefix AC 02 takes two bytes.
  ajouter(2, 298);
  ajouter(3, 0);
  const std::vector<std::string> attendu{"1:5", "2:300", "3:2"};

  // Chunk sizes from one byte up to the whole stream, each on a new socket. Every frame must
  // arrive once and in order, with no console errors.
  for (std::size_t morceau : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{7}, std::size_t{64},
                              flux.size()}) {
    recus.clear();
    auto& socket = connecter();
    for (std::size_t debut = 0; debut < flux.size(); debut += morceau) {
      // The last chunk is cut to what remains of the stream.
      socket.receive(std::span(flux).subspan(debut, std::min(morceau, flux.size() - debut)));
    }
    EXPECT_EQ(recus, attendu) << "chunks of " << morceau;
    EXPECT_TRUE(erreursConsole().empty()) << "chunks of " << morceau;
  }

  // Every split point of the second frame, its length prefix included.
  for (std::size_t coupure = 5; coupure < 5 + 302; ++coupure) {
    recus.clear();
    auto& socket = connecter();
    socket.receive(std::span(flux).first(coupure));
    socket.receive(std::span(flux).subspan(coupure));
    EXPECT_EQ(recus, attendu) << "split at " << coupure;
  }
}

// Four frames arrive in one chunk: an unknown code, one whose handler reads past its end, "01 C8"
// whose one-byte body is too short for a code, and a good frame.
TEST_F(ModuleZelkTest, AFailingFrameIsDroppedAfterTheOthersAndTheConnectionStaysOpen) {
  module.protocole().ajouterPaquet(200, 1, [](MsgZelk&) { platform::logInfo("bon"); });
  module.protocole().ajouterPaquet(200, 2, [](MsgZelk& m) { m.l32s(); });
  auto& socket = connecter();
  std::vector<std::uint8_t> flux;
  for (const auto& trame : {trameServeur(MsgZelk::nv(255, 1)),     // unknown code
                            trameServeur(MsgZelk::nv(200, 2)),     // reads past its end
                            test::hex("01 C8"),                      // shorter than a code
                            trameServeur(MsgZelk::nv(200, 1))}) {
    flux.insert(flux.end(), trame.begin(), trame.end());
  }
  socket.receive(flux);

  std::vector<std::string> lignes;
  for (const auto& ligne : ConsoleRecord::lines()) lignes.push_back(ligne.text);
  // "bon" comes first even though its frame is last. This shows the failures are logged after the
  // batch's good frames have been dispatched, and the short frame logs only the buffer error.
  EXPECT_EQ(lignes, (std::vector<std::string>{
                        "bon",
                        "Reception message inconnu : 0xff01 (255, 1)",
                        "Message 0xc802 (200, 2) abandonné : Dépassement du tampon",
                        "Dépassement du tampon",
                    }));
  // No failure closes the socket, from either side.
  EXPECT_TRUE(socket.isOpen());
  EXPECT_FALSE(socket.closedByClient());

  // The stream goes on.
  socket.receive(trameServeur(MsgZelk::nv(200, 1)));
  EXPECT_EQ(ConsoleRecord::lines().back().text, "bon");
}

// The keep-alive (26, 26) is sent at exactly 15000 ms, not 14999, and every 15 s after that: two
// more in the next 30 s.
TEST_F(ModuleZelkTest, KeepAliveEveryFifteenSecondsWhileOpen) {
  auto& socket = connecter();
  VirtualClock::advance(14999);
  EXPECT_EQ(socket.sent().size(), 1u);
  VirtualClock::advance(1);
  EXPECT_EQ(codesEnvoyes(socket), (std::vector<std::uint16_t>{0x1C01, 0x1A1A}));
  VirtualClock::advance(30000);
  EXPECT_EQ(socket.sent().size(), 4u);

  socket.close(1000, "");
  // Closing the socket leaves no timer pending, so nothing fires on a closed connection.
  EXPECT_EQ(VirtualClock::pendingTimers(), 0u) << "the keep-alive stops with the connection";
}

// Each socket is closed without ever opening. The bound of 3 makes the test fail, rather than
// loop, if ports were retried.
TEST_F(ModuleZelkTest, PortsAreTriedOnceEachThenTheNeverConnectedEnd) {
  module.defPorts({5555, 5556, 5557});
  module.connexion();
  std::set<std::string> essayees;
  while (module.journal.empty()) {
    ASSERT_LE(reseau.sockets().size(), 3u);
    essayees.insert(reseau.last().url());
    reseau.last().close();
  }
  EXPECT_EQ(essayees, (std::set<std::string>{"ws://127.0.0.1:5555", "ws://127.0.0.1:5556", "ws://127.0.0.1:5557"}));
  // Only after the last port fails does the module report, with "silence" and then the
  // never-connected end with code 0.
  EXPECT_EQ(module.journal, (std::vector<std::string>{"silence", "deconnexion jamais 0 []"}));
}

TEST_F(ModuleZelkTest, AnAddressWithItsOwnPortIsTriedOnce) {
  ScriptedNetwork autreReseau;
  // The ":6000" in the address takes precedence over the ports given to defPorts.
  ModuleEnregistreur avecPort(autreReseau, "127.0.0.1:6000");
  avecPort.defPorts({5555, 5556});
  avecPort.connexion();
  EXPECT_EQ(autreReseau.last().url(), "ws://127.0.0.1:6000");
  autreReseau.last().close();
  EXPECT_EQ(autreReseau.sockets().size(), 1u);
  EXPECT_EQ(avecPort.journal, (std::vector<std::string>{"silence", "deconnexion jamais 0 []"}));
}

// A (28, 98) message carries the new address as a 16-bit-length string.
TEST_F(ModuleZelkTest, AServerMoveFollowsTheNewAddressOnItsPort) {
  auto deplacement = [](const std::string& adresse) {
    auto message = MsgZelk::nv(28, 98);
    message.eChaine(adresse);
    return trameServeur(message);
  };
  auto& ancien = connecter();
  ancien.receive(deplacement("127.0.0.2"));
  EXPECT_TRUE(ancien.closedByClient());
  ASSERT_EQ(reseau.sockets().size(), 2u);
  // With no port in the address, the move connects on 4001, not on the ports from defPorts.
  EXPECT_EQ(reseau.last().url(), "ws://127.0.0.2:4001");
  EXPECT_EQ(module.adresseServeur(), "127.0.0.2");
  // Closing the old socket during a move is not reported as a disconnection.
  EXPECT_TRUE(module.journal.empty()) << "the old socket's close is not reported";

  auto& nouveau = reseau.last();
  nouveau.open();
  nouveau.receive(deplacement("127.0.0.2"));
  // A move to the current address is ignored.
  EXPECT_EQ(reseau.sockets().size(), 2u) << "the same address: no move";

  // Refused by the new server: the connection had succeeded once, so this is a lost connection.
  nouveau.receive(deplacement("127.0.0.3:7000"));
  EXPECT_EQ(reseau.last().url(), "ws://127.0.0.3:7000");
  reseau.last().close();
  // 1006 is the WebSocket abnormal-closure code. It is reported as "perdue" because an earlier
  // socket had opened.
  EXPECT_EQ(module.journal, (std::vector<std::string>{"silence", "deconnexion perdue 1006 []"}));
}

TEST_F(ModuleZelkTest, LosingAnOpenConnectionIsFinal) {
  auto& socket = connecter();
  socket.close(4000, "maintenance");
  EXPECT_EQ(module.journal, (std::vector<std::string>{"silence", "deconnexion perdue 4000 [maintenance]"}));
  // Losing an opened connection is final; no other port is tried.
  EXPECT_EQ(reseau.sockets().size(), 1u) << "no other port is tried";
}

TEST_F(ModuleZelkTest, SendingWhileDisconnectedFailsWithTheCode) {
  // The error names the code both as hex and as its (high, low) pair.
  const std::string attendu =
      "Envoi du paquet 0x1a1a (26, 26) impossible : le client n'est pas connecté au serveur.";
  auto message = ProtoMZelk::antiAFK();
  try {
    module.envoyer(message);
    FAIL() << "no error";
  } catch (const ErreurZelk& erreur) {
    EXPECT_EQ(std::string(erreur.what()), attendu);
  }
  auto& socket = connecter();
  socket.close(1000, "");
  EXPECT_THROW(module.envoyer(ProtoMZelk::antiAFK()), ErreurZelk);
  // The failed send after the close is not queued, so only the handshake was ever sent.
  EXPECT_EQ(socket.sent().size(), 1u) << "nothing queued";
}

// Splits at the first '#': nomUniquementTag("a#b#c") keeps "b#c", and a name with no '#' has an
// empty tag.
TEST(ModuleZelkNoms, SplitsANameAtItsTag) {
  EXPECT_EQ(ModuleZelk::nomSansTag("Zoe#1234"), "Zoe");
  EXPECT_EQ(ModuleZelk::nomUniquementTag("Zoe#1234"), "1234");
  EXPECT_EQ(ModuleZelk::nomSansTag("Zoe"), "Zoe");
  EXPECT_EQ(ModuleZelk::nomUniquementTag("Zoe"), "");
  EXPECT_EQ(ModuleZelk::nomUniquementTag("a#b#c"), "b#c");
}

}  // namespace
}  // namespace lks
