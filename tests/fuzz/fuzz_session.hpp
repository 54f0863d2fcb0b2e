#pragma once

// A connected client over a scripted socket, with every static it touches back to a fresh start, so
// each fuzz input runs alone.
#include <memory>

#include "platform/net/native/scripted_websocket.hpp"
#include "platform/system/native/native_http.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/EtatZelk.hpp"
#include "shared/outils/ModuleZelk.hpp"
#include "shared/outils/TradZelk.hpp"

namespace lks::fuzz {

// The library's client with the game's translation family.
class ClientFuzz : public ModuleZelk {
 public:
  using ModuleZelk::ModuleZelk;
  std::string familleTraduction() const override { return "lkstrk"; }
};

struct Session {
  Session() {
    EtatZelk::reinitialiser();
    platform::NativeHttp::setHandler([](const std::string&) { return platform::HttpResponse{200, "a=b\n-\nc=%1 (d|e)", {}}; });
    TradZelk::ajouterTexteLangue("fr", "cle", "%1 et %2 (il|elle)");
    TradZelk::selectionnerLangue("fr");
    module = std::make_unique<ClientFuzz>("lks-trek", "1.2.1", "127.0.0.1", 5555, reseau.factory());
    module->connexion();
    reseau.last().open();
  }
  ~Session() {
    // Language files answered by now still run their continuations.
    platform::VirtualClock::advance(1);
  }

  platform::ScriptedNetwork reseau;
  std::unique_ptr<ModuleZelk> module;
};

}  // namespace lks::fuzz
