#pragma once

// A world of a 1280 × 720 surface with the game's handlers in a dispatcher, for tests that feed it
// server messages and step it on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/_lksTrek/EtatTRK.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "platform/net/native/scripted_websocket.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/Mathematiques.hpp"
#include "tests/game/_monde/enregistrements.hpp"
#include "tests/shared/octets.hpp"
#include "tests/shared/outils/reseau/module_enregistreur.hpp"

namespace lks::test {

class MondeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EtatTRK::reinitialiser();
    platform::VirtualClock::reset(1000);
    Mathematiques::initialisationTableCosSin();
    ProtoTRK::initialisation(module.protocole());
    nouveauMonde();
  }
  // A world of its own for each case of a table.
  void nouveauMonde() {
    monde.reset();
    monde = std::make_unique<MondeTRK>(1280, 720);
    platform::ConsoleRecord::clear();
  }
  void TearDown() override {
    monde.reset();
    EtatTRK::reinitialiser();
  }

  // Bytes written in hexadecimal, spaces only for reading ("80 07 0000002A").
  static std::vector<std::uint8_t> octets(const std::string& texte) { return test::hexChamps(texte); }
  // Dispatches a message whose bytes (code first) are written out in hexadecimal.
  void recevoir(const std::string& texte) { recevoir(MsgZelk(octets(texte))); }
  void recevoir(MsgZelk message) {
    message.resetPosition();
    const auto code = message.l16();
    module.protocole().receptionMessage(code, message);
  }
  MobileTRK& ajouter(const Mobile& mobile, bool joueurPrincipal = false) {
    recevoir(nouveauMobile(mobile, joueurPrincipal));
    return *monde->recupMobile(mobile.identifiant);
  }
  // One frame of the world `ms` after the previous one.
  void image(double ms) {
    temps += ms;
    platform::VirtualClock::advance(ms);
    monde->boucleMonde(temps, ms, std::min(ms / (1000.0 / 60), 5.0));
  }
  // Console errors, leaving out the pictures nobody serves to these tests.
  static std::vector<std::string> erreursConsole() {
    std::vector<std::string> erreurs;
    for (const auto& ligne : platform::ConsoleRecord::lines()) {
      if (ligne.error && !ligne.text.starts_with("Picture not loaded")) erreurs.push_back(ligne.text);
    }
    return erreurs;
  }

  platform::ScriptedNetwork reseau;
  ModuleEnregistreur module{reseau};
  std::unique_ptr<MondeTRK> monde;
  double temps = 1000;
};

}  // namespace lks::test
