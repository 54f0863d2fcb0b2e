#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "tests/devserver/loopback_clients.hpp"
#include "tests/devserver/wire_bytes.hpp"

namespace lks::test {

// The login request (26, 8) of a player: its name and password hash (both empty for a guest).
inline Bytes login(const std::string& name, const std::string& hash) {
  using namespace wire;
  return code(26, 8) + str(name) + str(hash) + str("-") + str("") + i32(0) + u8(0) + str("");
}

// A client past the handshake, counting its sequence bytes.
class Player {
 public:
  Player(std::uint16_t port, std::int32_t playersOnline) : client_(port) {
    using namespace wire;
    send(handshake());
    EXPECT_EQ(client_.receive(), serverFrame(code(26, 3) + i32(playersOnline) + str("en") + str("GB")));
  }

  void send(const Bytes& message) { client_.send(wire::clientFrame(sequence_++, message)); }
  // The next message that is not one of the world's (the world a login brings is looked at apart).
  std::optional<Bytes> receive() {
    auto frame = client_.receive();
    while (frame && codeOf(*frame).size() == 2 && codeOf(*frame)[0] == 128) frame = client_.receive();
    return frame;
  }
  std::optional<Bytes> receiveAny() { return client_.receive(); }

  // The code of a server frame: after its length, 7 bits a byte with the high bit set on all but the last.
  static Bytes codeOf(const Bytes& frame) { return after(frame, 0, 2); }
  // `count` bytes of a server frame from `from` bytes after its length.
  static Bytes after(const Bytes& frame, std::size_t from, std::size_t count) {
    std::size_t at = 0;
    while (at < frame.size() && frame[at] & 0x80) ++at;
    at += 1 + from;
    return at + count <= frame.size() ? Bytes(frame.begin() + static_cast<std::ptrdiff_t>(at),
                                              frame.begin() + static_cast<std::ptrdiff_t>(at + count))
                                      : Bytes{};
  }

 private:
  WsClient client_;
  std::uint8_t sequence_ = 0;
};

// The next frame of code (128, low), skipping the others; nothing when none comes in time.
inline std::optional<Bytes> nextOf(Player& player, std::uint8_t low) {
  for (auto frame = player.receiveAny(); frame; frame = player.receiveAny()) {
    if (Player::codeOf(*frame) == wire::code(128, low)) return frame;
  }
  return std::nullopt;
}

// The next frame of code (128, low) about mobile `id`, skipping the others.
inline std::optional<Bytes> nextAbout(Player& player, std::uint8_t low, std::int32_t id) {
  for (auto frame = nextOf(player, low); frame; frame = nextOf(player, low)) {
    if (Player::after(*frame, 2, 4) == wire::i32(id)) return frame;
  }
  return std::nullopt;
}

}  // namespace lks::test
