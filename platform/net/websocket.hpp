#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace lks::platform {

// One client WebSocket carrying binary messages. Events arrive on the client's event thread, in
// order, after the call that opened the socket has returned.
class WebSocket {
 public:
  struct Handlers {
    std::function<void()> onOpen;
    std::function<void(std::span<const std::uint8_t>)> onMessage;
    // Also called when the socket never opened (a refused connection reports 1006 and no reason).
    std::function<void(int code, const std::string& reason)> onClose;
  };

  virtual ~WebSocket() = default;

  virtual bool isOpen() const = 0;
  // Sends one binary message; ignored unless open.
  virtual void send(std::span<const std::uint8_t> bytes) = 0;
  // Closes without reporting it: the handlers are dropped first.
  virtual void close() = 0;
};

// Opens a socket to a "ws://host:port" URL.
using WebSocketFactory = std::function<std::unique_ptr<WebSocket>(const std::string& url, WebSocket::Handlers)>;

// The build's own back end: the page's WebSocket, or natively the loopback client.
std::unique_ptr<WebSocket> openWebSocket(const std::string& url, WebSocket::Handlers handlers);

}  // namespace lks::platform
