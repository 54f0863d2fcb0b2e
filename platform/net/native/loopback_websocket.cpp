#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include "platform/net/native/loopback_network.hpp"
#include "platform/net/websocket.hpp"
#include "platform/system/guard.hpp"

namespace lks::platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using error_code = beast::error_code;

// What a browser reports for a connection that failed or ended without a close frame.
constexpr int kAbnormalClosure = 1006;

// The single loop for all sockets. Nothing runs it in the background, so socket handlers run only
// inside poll or runUntil.
asio::io_context& context() {
  static asio::io_context io;
  return io;
}

struct Address {
  std::string host;
  std::string port;
  std::string target;
};

// "ws://host:port/path" → its parts; an empty host when the URL is not of that form.
Address parse(const std::string& url) {
  constexpr std::string_view scheme = "ws://";
  if (!url.starts_with(scheme)) return {};
  const auto pathStart = url.find('/', scheme.size());
  const std::string authority = url.substr(scheme.size(), pathStart - scheme.size());
  // The last colon splits host from port. A missing colon (no port) or a colon in first place
  // (empty host) returns an empty host, which start reports as a failure.
  const auto colon = authority.rfind(':');
  if (colon == std::string::npos || colon == 0) return {};
  return {authority.substr(0, colon), authority.substr(colon + 1),
          pathStart == std::string::npos ? "/" : url.substr(pathStart)};
}

// Lives as long as an asynchronous operation refers to it, so the client may drop its socket from
// inside any handler.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(Address address, WebSocket::Handlers handlers)
      : address_(std::move(address)), resolver_(context()), stream_(context()), handlers_(std::move(handlers)) {}

  void start() {
    // start runs from the posted task, so a socket the client already dropped is never started.
    if (ended_) return;
    // An unparsable URL ends through fail with no error code, which reports 1006 and no reason, as
    // for a refused connection.
    if (address_.host.empty()) return fail({});
    resolver_.async_resolve(address_.host, address_.port,
                            [self = shared_from_this()](error_code ec, tcp::resolver::results_type endpoints) {
                              self->resolved(ec, std::move(endpoints));
                            });
  }

  bool isOpen() const { return open_; }

  void send(std::span<const std::uint8_t> bytes) {
    if (!open_) return;
    outbox_.emplace_back(bytes.begin(), bytes.end());
    // A size of 1 means no write was in flight, so this starts the write chain; otherwise the
    // running chain reaches the new message.
    if (outbox_.size() == 1) writeNext();
  }

  void drop() {
    // Handlers are cleared and ended_ set before the socket is closed. The pending operations then
    // complete with errors that fail ignores, so dropping never reports a close.
    handlers_ = {};
    ended_ = true;
    open_ = false;
    error_code ignored;
    resolver_.cancel();
    beast::get_lowest_layer(stream_).socket().close(ignored);
  }

 private:
  void resolved(error_code ec, tcp::resolver::results_type endpoints) {
    if (ec) return fail(ec);
    // One non-loopback address among the resolved endpoints refuses the whole connection.
    for (const auto& entry : endpoints) {
      // Tests and tools talk to this machine only.
      if (!entry.endpoint().address().is_loopback()) return fail({});
    }
    beast::get_lowest_layer(stream_).async_connect(
        endpoints, [self = shared_from_this()](error_code ec, const tcp::endpoint&) { self->connected(ec); });
  }

  void connected(error_code ec) {
    if (ec) return fail(ec);
    // Outgoing messages are sent as binary frames.
    stream_.binary(true);
    stream_.async_handshake(address_.host + ":" + address_.port, address_.target,
                            [self = shared_from_this()](error_code ec) { self->handshaken(ec); });
  }

  void handshaken(error_code ec) {
    if (ec) return fail(ec);
    open_ = true;
    // The next read is queued before onOpen runs. If the handler drops the socket, that read
    // completes with an error, which fail ignores because ended_ is set.
    readNext();
    // The handler is copied to a local, so a drop inside onOpen clears handlers_ without
    // destroying the function that is running.
    if (auto onOpen = handlers_.onOpen) guarded("WebSocket open", onOpen);
  }

  void readNext() {
    stream_.async_read(buffer_, [self = shared_from_this()](error_code ec, std::size_t) { self->read(ec); });
  }

  void read(error_code ec) {
    if (ec) return fail(ec);
    const auto data = buffer_.cdata();
    // The message is copied out, and the buffer emptied, before the next read is queued, because
    // that read reuses the buffer.
    const std::vector<std::uint8_t> bytes(static_cast<const std::uint8_t*>(data.data()),
                                          static_cast<const std::uint8_t*>(data.data()) + data.size());
    buffer_.consume(buffer_.size());
    readNext();
    if (auto onMessage = handlers_.onMessage) guarded("WebSocket message", [&] { onMessage(bytes); });
  }

  // Only the front message is in flight. Its completion pops it and starts the next, so two writes
  // never overlap on the stream.
  void writeNext() {
    stream_.async_write(asio::buffer(outbox_.front()), [self = shared_from_this()](error_code ec, std::size_t) {
      if (ec) return self->fail(ec);
      self->outbox_.pop_front();
      if (!self->outbox_.empty()) self->writeNext();
    });
  }

  void fail(error_code ec) {
    if (ended_) return;
    ended_ = true;
    // Only a close frame from the server yields its code and reason. Any other error, such as a
    // failed resolve or connect or a refused address, reports 1006 with an empty reason.
    const bool closedCleanly = ec == beast::websocket::error::closed;
    open_ = false;
    const int code = closedCleanly ? stream_.reason().code : kAbnormalClosure;
    const std::string reason = closedCleanly ? std::string(stream_.reason().reason.c_str()) : std::string();
    error_code ignored;
    beast::get_lowest_layer(stream_).socket().close(ignored);
    // onClose is taken out of handlers_ before it is called, so it runs once even if the handler
    // drops the socket.
    if (auto onClose = std::exchange(handlers_.onClose, nullptr)) {
      guarded("WebSocket close", [&] { onClose(code, reason); });
    }
  }

  Address address_;
  tcp::resolver resolver_;
  beast::websocket::stream<beast::tcp_stream> stream_;
  beast::flat_buffer buffer_;
  std::deque<std::vector<std::uint8_t>> outbox_;  // one write at a time
  WebSocket::Handlers handlers_;
  bool open_ = false;
  bool ended_ = false;
};

class LoopbackWebSocket : public WebSocket {
 public:
  explicit LoopbackWebSocket(std::shared_ptr<Session> session) : session_(std::move(session)) {}
  // Destroying the handle has the same effect as close. The Session is freed later, when its last
  // pending operation completes.
  ~LoopbackWebSocket() override { session_->drop(); }

  bool isOpen() const override { return session_->isOpen(); }
  void send(std::span<const std::uint8_t> bytes) override { session_->send(bytes); }
  void close() override { session_->drop(); }

 private:
  std::shared_ptr<Session> session_;
};

}  // namespace

std::unique_ptr<WebSocket> openWebSocket(const std::string& url, WebSocket::Handlers handlers) {
  auto session = std::make_shared<Session>(parse(url), std::move(handlers));
  // Started from the loop, so no event reaches the caller before this call returns.
  asio::post(context(), [session] { session->start(); });
  return std::make_unique<LoopbackWebSocket>(session);
}

void LoopbackNetwork::poll() {
  // The io_context stops once it runs out of work and would not run again without restart. poll
  // runs only the handlers that are already ready.
  context().restart();
  context().poll();
}

bool LoopbackNetwork::runUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // A timeout of zero or less returns false at once unless done already holds.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    context().restart();
    // The loop runs in 5 ms slices so that done is checked between them; the deadline can be
    // overshot by about one slice plus handler time.
    context().run_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace lks::platform
