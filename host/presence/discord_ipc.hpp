#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/settings.hpp"

namespace lks::host {

// A failure to reach Discord or to be understood by it; what() says why.
class DiscordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where the Discord desktop application listens: discord-ipc-0 to 9 in the first of XDG_RUNTIME_DIR,
// TMPDIR, TMP and TEMP that is set (else /tmp), and in the same folder's Flatpak and Snap sub-folders.
std::vector<std::string> discordSocketPaths(EnvLookup getenv);

// A connection to the Discord desktop application over its local IPC socket: frames of a little-endian
// 32-bit opcode and length followed by a JSON text.
class DiscordIpc {
 public:
  static constexpr std::chrono::milliseconds kAnswerTimeout{5000};

  // Connects to the first socket that accepts and shakes hands with the application id, waiting for
  // Discord's READY. Throws DiscordError.
  static std::unique_ptr<DiscordIpc> connect(const std::string& appId, EnvLookup getenv);

  DiscordIpc(const DiscordIpc&) = delete;
  DiscordIpc& operator=(const DiscordIpc&) = delete;
  ~DiscordIpc();

  // Sets this process's activity (null clears it) and waits for Discord's answer. Throws DiscordError.
  // Once the connection itself has failed (closed, garbled, silent), every later call fails with the
  // same text: the stream can no longer be trusted.
  void setActivity(const nlohmann::json& activity);

 private:
  enum class Opcode : std::uint32_t { Handshake = 0, Frame = 1, Close = 2, Ping = 3, Pong = 4 };
  struct Frame {
    Opcode opcode;
    nlohmann::json body;
  };

  explicit DiscordIpc(int socket) : socket_(socket) {}
  void handshake(const std::string& appId);
  void send(Opcode opcode, const nlohmann::json& body);
  Frame receive();
  void readExactly(char* into, std::size_t size, std::chrono::steady_clock::time_point deadline);
  [[noreturn]] void breakConnection(const std::string& why);

  int socket_ = -1;
  std::string broken_;  // why the connection is unusable; empty while it works
  std::uint64_t nextNonce_ = 1;
};

}  // namespace lks::host
