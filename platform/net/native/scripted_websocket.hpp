#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/websocket.hpp"

namespace lks::platform {

// The server side of one scripted socket: the test plays the server and the event loop, calling the
// client's handlers directly.
class ScriptedSocket {
 public:
  const std::string& url() const { return url_; }
  bool isOpen() const { return open_; }
  // True once the client closed it (or dropped it).
  bool closedByClient() const { return closedByClient_; }
  // Each binary message the client sent, in order.
  const std::vector<std::vector<std::uint8_t>>& sent() const { return sent_; }

  void open();
  void receive(std::span<const std::uint8_t> bytes);
  // The server closes, or refuses before opening (1006, no reason).
  void close(int code = 1006, const std::string& reason = {});

 private:
  friend class ScriptedNetwork;
  friend class ScriptedHandle;

  std::string url_;
  WebSocket::Handlers handlers_;
  bool open_ = false;
  bool closedByClient_ = false;
  bool ended_ = false;  // closed by either side
  std::vector<std::vector<std::uint8_t>> sent_;
};

// Makes scripted sockets and keeps every one it made, so a test can reach a socket after the client
// dropped it.
class ScriptedNetwork {
 public:
  WebSocketFactory factory();
  const std::vector<std::shared_ptr<ScriptedSocket>>& sockets() const { return sockets_; }
  ScriptedSocket& last() const { return *sockets_.back(); }

 private:
  std::vector<std::shared_ptr<ScriptedSocket>> sockets_;
};

}  // namespace lks::platform
