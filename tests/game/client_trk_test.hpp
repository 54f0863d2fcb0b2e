#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/_lksTrek/ConfigTRK.hpp"
#include "game/_lksTrek/EtatTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/Steamlark.hpp"
#include "platform/dom/native/native_document.hpp"
#include "platform/net/native/scripted_websocket.hpp"
#include "platform/system/native/native_host_settings.hpp"
#include "platform/system/native/native_page.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/son/MoteurSon.hpp"
#include "tests/shared/outils/reseau/module_enregistreur.hpp"

namespace lks::test {

// A fixture for tests that start the whole client: the game's state back to a fresh start,
// the host's settings pointing at a local server, and a scripted network for its connection.
class ClientTRKTest : public ::testing::Test {
 protected:
  static inline const nlohmann::json kConfiguration = {{"version", "1.2.1"}, {"DATA_LKSTRK", "lkstrk/"}};

  void SetUp() override {
    EtatTRK::reinitialiser();
    platform::VirtualClock::reset(1000);
    platform::HostSettings hote;
    hote.server = "127.0.0.1:5555";
    hote.webHost = "http://127.0.0.1:8080/";
    hote.salt = kSel;
    platform::NativeHostSettings::set(hote);
  }
  void TearDown() override { EtatTRK::reinitialiser(); }

  static constexpr const char* kSel = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
  platform::ScriptedNetwork reseau_;
};

}  // namespace lks::test
