// The page's WebSocket, through Emscripten's WebSocket API.
#include <emscripten/websocket.h>

#include <memory>
#include <utility>

#include "platform/net/websocket.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/guard.hpp"

namespace lks::platform {
namespace {

class PageWebSocket : public WebSocket {
 public:
  PageWebSocket(const std::string& url, Handlers handlers) : handlers_(std::move(handlers)) {
    EmscriptenWebSocketCreateAttributes attributes;
    emscripten_websocket_init_create_attributes(&attributes);
    attributes.url = url.c_str();
    attributes.protocols = nullptr;
    socket_ = emscripten_websocket_new(&attributes);
    // A handle of zero or less is an error from emscripten_websocket_new. socket_ is set to 0 so
    // that close skips the Emscripten calls.
    if (socket_ <= 0) {
      // The page refused the URL: report it as a failed connection, later, like any other.
      socket_ = 0;
      // setTimeout(0) defers the 1006 report so that, as for any failed connection, it arrives
      // after the constructor has returned. The weak pointer expires when this object is
      // destroyed, so a timeout that fires afterwards touches nothing.
      setTimeout(0, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        if (auto onClose = std::exchange(handlers_.onClose, nullptr)) guarded("WebSocket close", [&] { onClose(1006, {}); });
      });
      return;
    }
    // this is passed as the callbacks' user data and cast back inside them. The object is created
    // only by openWebSocket's make_unique and is never moved.
    emscripten_websocket_set_onopen_callback(socket_, this, &PageWebSocket::opened);
    emscripten_websocket_set_onmessage_callback(socket_, this, &PageWebSocket::received);
    emscripten_websocket_set_onclose_callback(socket_, this, &PageWebSocket::closed);
  }

  ~PageWebSocket() override { close(); }

  bool isOpen() const override { return open_; }

  void send(std::span<const std::uint8_t> bytes) override {
    if (!open_) return;
    // const is cast away only to fit the C signature; the size is narrowed to 32 bits.
    emscripten_websocket_send_binary(socket_, const_cast<std::uint8_t*>(bytes.data()),
                                     static_cast<std::uint32_t>(bytes.size()));
  }

  void close() override {
    // A second call, as the destructor makes after an explicit close, finds socket_ at zero and
    // stops after clearing the state.
    handlers_ = {};
    open_ = false;
    if (socket_ == 0) return;
    // Deleting the handle detaches its callbacks, so this close is not reported.
    emscripten_websocket_close(socket_, 1000, "");
    emscripten_websocket_delete(socket_);
    socket_ = 0;
  }

 private:
  static EM_BOOL opened(int, const EmscriptenWebSocketOpenEvent*, void* self) {
    auto& socket = *static_cast<PageWebSocket*>(self);
    socket.open_ = true;
    // The handler is copied, so a drop inside onOpen does not destroy the function while it runs.
    if (auto onOpen = socket.handlers_.onOpen) guarded("WebSocket open", onOpen);
    return EM_TRUE;
  }

  static EM_BOOL received(int, const EmscriptenWebSocketMessageEvent* event, void* self) {
    auto& socket = *static_cast<PageWebSocket*>(self);
    // Text frames are ignored; only binary messages reach the client.
    if (event->isText) return EM_TRUE;
    if (auto onMessage = socket.handlers_.onMessage) {
      guarded("WebSocket message", [&] { onMessage({event->data, event->numBytes}); });
    }
    return EM_TRUE;
  }

  static EM_BOOL closed(int, const EmscriptenWebSocketCloseEvent* event, void* self) {
    auto& socket = *static_cast<PageWebSocket*>(self);
    socket.open_ = false;
    // The handler may drop this socket: nothing of it is touched afterwards.
    if (auto onClose = std::exchange(socket.handlers_.onClose, nullptr)) {
      const int code = event->code;
      const std::string reason = event->reason;
      guarded("WebSocket close", [&] { onClose(code, reason); });
    }
    return EM_TRUE;
  }

  EMSCRIPTEN_WEBSOCKET_T socket_ = 0;
  Handlers handlers_;
  bool open_ = false;
  // Shared with deferred callbacks only as weak pointers, so it expires together with the object.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<WebSocket> openWebSocket(const std::string& url, WebSocket::Handlers handlers) {
  return std::make_unique<PageWebSocket>(url, std::move(handlers));
}

}  // namespace lks::platform
