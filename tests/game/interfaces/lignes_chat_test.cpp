// The server messages that only write a grey chat line, from their bytes to the line shown.
#include "game/interfaces/LignesChatTRK.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/_lksTrek/EtatTRK.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "platform/net/native/scripted_websocket.hpp"
#include "shared/outils/TradZelk.hpp"
#include "tests/shared/octets.hpp"
#include "tests/shared/outils/reseau/module_enregistreur.hpp"

namespace lks {
namespace {

// French texts for the three lines are registered and selected, and the protocol is set up on the
// recording module. Each dispatched message then writes its chat line into module.journal.
class LignesChatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EtatTRK::reinitialiser();
    TradZelk::ajouterTexteLangue("fr", "DonjonExpirationInvitation", "L'invitation de %1 a expiré");
    TradZelk::ajouterTexteLangue("fr", "DonjonDebutRechercheJoueurs", "%1 cherche des joueurs");
    TradZelk::ajouterTexteLangue("fr", "FermetureZoneCombat", "Fermeture dans %1 s");
    TradZelk::selectionnerLangue("fr");
    ProtoTRK::initialisation(module.protocole());
  }
  void TearDown() override { EtatTRK::reinitialiser(); }

  // Dispatches the message written out in hexadecimal, its code first.
  void recevoir(const std::string& texte) {
    // The first two bytes are read as the message code and the rest is left to its handler. For
    // example, "80 77 1E" is code 80 77 followed by one byte, 0x1E = 30, the number of seconds
    // shown.
    MsgZelk message(test::hex(texte));
    message.resetPosition();
    const auto code = message.l16();
    module.protocole().receptionMessage(code, message);
  }

  platform::ScriptedNetwork reseau;
  test::ModuleEnregistreur module{reseau};
};

TEST_F(LignesChatTest, EachMessageWritesItsTranslatedLine) {
  struct Cas {
    const char* octets;
    std::vector<std::string> journal;
  };
  const Cas cas[] = {
      {"80 4C 00 03 5A 6F 65", {"chat [L'invitation de Zoe a expiré] - - -1"}},
      {"80 52 00 04 C3 89 6C 61", {"chat [Éla cherche des joueurs] - - -1"}},
      {"80 77 1E", {"chat [Fermeture dans 30 s] - - -1"}},
      {"80 77 FF", {"chat [Fermeture dans 255 s] - - -1"}},
      {"80 7F", {}},
      {"80 7F 01 02", {}},  // whatever follows the campaign popup's code is not read
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.octets);
    // The journal is cleared for each case, so each case expects only its own line.
    module.journal.clear();
    recevoir(c.octets);
    EXPECT_EQ(module.journal, c.journal);
  }
}

TEST_F(LignesChatTest, AMessageCutShortIsAnErrorAndWritesNothing) {
  // A name shorter than its announced length, or a code with no field after it, throws before any
  // line is written.
  for (const char* octets : {"80 4C 00 03 5A 6F", "80 52", "80 77"}) {
    SCOPED_TRACE(octets);
    module.journal.clear();
    EXPECT_THROW(recevoir(octets), std::exception);
    EXPECT_TRUE(module.journal.empty());
  }
}

}  // namespace
}  // namespace lks
