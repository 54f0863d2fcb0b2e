// The game's handlers in the shared dispatcher: registered once, and a second registration refused.
#include "game/_lksTrek/ProtoTRK.hpp"

#include <gtest/gtest.h>

#include "game/_lksTrek/EtatTRK.hpp"
#include "platform/net/native/scripted_websocket.hpp"
#include "platform/system/native/console_record.hpp"
#include "tests/shared/erreur.hpp"
#include "tests/shared/outils/reseau/module_enregistreur.hpp"

namespace lks {
namespace {

// Registering twice must fail, because two handlers for one code would leave the dispatcher unable
// to choose.
TEST(ProtoTRK, ASecondRegistrationIsTheStartUpError) {
  platform::ScriptedNetwork reseau;
  test::ModuleEnregistreur module(reseau);
  // Registers the game's handlers in the recording module's dispatcher; the loop then checks three
  // of the codes this adds.
  ProtoTRK::initialisation(module.protocole());
  for (const auto code : {ProtoTRK::C_INITIALISATION, ProtoTRK::C_CACHE_PICTO, ProtoTRK::C_AFFICHER_CONSOLE}) {
    EXPECT_TRUE(module.protocole().connait(code)) << code;
  }
  // The second call meets a code that is already known and throws. The message shows that code as
  // 0x8000, which is 128 in the high byte and 0 in the low one.
  EXPECT_EQ(test::erreurDe([&] { ProtoTRK::initialisation(module.protocole()); }),
            "Impossible d'avoir plusieurs paquets avec le même identifiant : 0x8000 (128, 0)");
}

TEST(ProtoTRK, TheConsoleMessageIsWrittenToTheConsoleOnly) {
  EtatTRK::reinitialiser();
  platform::ScriptedNetwork reseau;
  test::ModuleEnregistreur module(reseau);
  ProtoTRK::initialisation(module.protocole());
  // Builds the console message the way it would arrive: the text as a string field, rewound, with
  // its first 16 bits consumed so the handler starts reading after them.
  auto message = MsgZelk::nv(128, 130);
  message.eChaine("bonjour console");
  message.resetPosition();
  message.l16();
  module.protocole().receptionMessage(ProtoTRK::C_AFFICHER_CONSOLE, message);
  ASSERT_FALSE(platform::ConsoleRecord::lines().empty());
  EXPECT_EQ(platform::ConsoleRecord::lines().back().text, "bonjour console");
  // The console handler answers nothing, so the module's journal of sent frames stays empty.
  EXPECT_TRUE(module.journal.empty());
}

}  // namespace
}  // namespace lks
