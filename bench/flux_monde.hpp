#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/net/native/scripted_websocket.hpp"
#include "shared/outils/ModuleZelk.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks::bench {

// The world message benchmark's stream, natively and in the page: mobile updates as the game streams
// them, framed on the connection and delivered by the socket in pieces of 1 to 1500 bytes, to the
// library's client, whose handlers read every field.
class FluxMonde {
 public:
  explicit FluxMonde(std::size_t messages)
      : messages_(messages), module_("lks-trek", "1.2.1", "127.0.0.1", 5555, reseau_.factory()) {
    for (std::size_t i = 0; i < messages; ++i) {
      const auto message = mouvement(static_cast<std::int32_t>(i));
      ChaineOctet trame;
      trame.eDynNS(static_cast<std::uint32_t>(message.recupTaille())).eChaineOctet(message);
      octets_.insert(octets_.end(), trame.octets().begin(), trame.octets().end());
    }
    std::mt19937 hasard(7);
    std::uniform_int_distribution<std::size_t> taille(1, 1500);
    for (std::size_t reste = octets_.size(); reste > 0;) {
      const std::size_t morceau = std::min(reste, taille(hasard));
      morceaux_.push_back(morceau);
      reste -= morceau;
    }
    for (std::uint8_t bas = 0; bas < 4; ++bas) {
      module_.protocole().ajouterPaquet(30, bas, [this](MsgZelk& m) {
        somme_ += m.l32s() + m.l16s() + m.l16s() + m.l8();
        somme_ += static_cast<std::int64_t>(m.lFloat());
      });
    }
    module_.connexion();
    reseau_.last().open();
  }
  FluxMonde(const FluxMonde&) = delete;
  FluxMonde& operator=(const FluxMonde&) = delete;

  // The whole stream through the socket; returns how many messages it carried.
  std::size_t livrer() {
    auto& socket = reseau_.last();
    std::size_t debut = 0;
    for (const std::size_t morceau : morceaux_) {
      socket.receive(std::span(octets_).subspan(debut, morceau));
      debut += morceau;
    }
    return messages_;
  }

  // What the handlers read, so that no reading is optimised away.
  std::int64_t somme() const { return somme_; }

 private:
  // The library's client with the game's translation family.
  class Client : public ModuleZelk {
   public:
    using ModuleZelk::ModuleZelk;
    std::string familleTraduction() const override { return "lkstrk"; }
  };

  // A world update: mobile identifier, position, direction, speed.
  static MsgZelk mouvement(std::int32_t mobile) {
    auto message = MsgZelk::nv(30, static_cast<std::uint8_t>(mobile % 4));
    message.e32(mobile).e16(mobile * 7).e16(mobile * 3).e8(mobile % 240).eFloat(1.5);
    return message;
  }

  std::size_t messages_;
  std::vector<std::uint8_t> octets_;
  std::vector<std::size_t> morceaux_;  // how the socket delivers them
  platform::ScriptedNetwork reseau_;
  Client module_;
  std::int64_t somme_ = 0;
};

}  // namespace lks::bench
