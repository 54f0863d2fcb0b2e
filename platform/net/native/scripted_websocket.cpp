#include "platform/net/native/scripted_websocket.hpp"

#include <utility>

namespace lks::platform {

// What the client holds: dropping it closes the socket without reporting it, as close() does.
class ScriptedHandle : public WebSocket {
 public:
  explicit ScriptedHandle(std::shared_ptr<ScriptedSocket> socket) : socket_(std::move(socket)) {}
  ~ScriptedHandle() override { close(); }

  bool isOpen() const override { return socket_->open_; }
  void send(std::span<const std::uint8_t> bytes) override {
    if (socket_->open_) socket_->sent_.emplace_back(bytes.begin(), bytes.end());
  }
  void close() override {
    if (socket_->ended_) return;
    socket_->ended_ = true;
    socket_->handlers_ = {};
    socket_->open_ = false;
    socket_->closedByClient_ = true;
  }

 private:
  std::shared_ptr<ScriptedSocket> socket_;
};

void ScriptedSocket::open() {
  open_ = true;
  if (auto onOpen = handlers_.onOpen) onOpen();
}

void ScriptedSocket::receive(std::span<const std::uint8_t> bytes) {
  if (auto onMessage = handlers_.onMessage) onMessage(bytes);
}

void ScriptedSocket::close(int code, const std::string& reason) {
  if (ended_) return;
  ended_ = true;
  open_ = false;
  // The handler may drop this socket's handle, which clears the handlers: call a copy.
  if (auto onClose = std::exchange(handlers_.onClose, nullptr)) onClose(code, reason);
}

WebSocketFactory ScriptedNetwork::factory() {
  return [this](const std::string& url, WebSocket::Handlers handlers) -> std::unique_ptr<WebSocket> {
    auto socket = std::make_shared<ScriptedSocket>();
    socket->url_ = url;
    socket->handlers_ = std::move(handlers);
    sockets_.push_back(socket);
    return std::make_unique<ScriptedHandle>(socket);
  };
}

}  // namespace lks::platform
