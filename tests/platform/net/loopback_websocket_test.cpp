/*
 * Tests the platform WebSocket client against a real Boost.Beast server on the loopback interface.
 * EchoServer serves one client on a background thread with blocking reads. Client events reach the
 * handlers only while the test pumps LoopbackNetwork::runUntil, so each check first waits for its
 * condition, with a 5000 ms limit. Events copies the open, message and close callbacks into plain
 * fields that the tests read after pumping.
 */
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/net/native/loopback_network.hpp"
#include "platform/net/websocket.hpp"

namespace lks::platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

// A one-client WebSocket server on its own thread: echoes binary messages, and closes with code 4000
// and reason "bye" when it receives "close".
class EchoServer {
 public:
  // Binding to port 0 lets the OS choose a free port, and the acceptor already listens before the
  // thread starts, so a client may connect as soon as port() is read.
  EchoServer() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
    thread_ = std::thread([this] { serve(); });
  }
  ~EchoServer() {
    io_.stop();
    acceptor_.close();
    // The thread uses io_ and acceptor_, so it must be joined before those members are destroyed.
    thread_.join();
  }
  unsigned short port() const { return acceptor_.local_endpoint().port(); }

 private:
  void serve() {
    try {
      // Only the first connection is ever accepted; a second client would never be served.
      beast::websocket::stream<tcp::socket> ws(acceptor_.accept());
      ws.accept();
      // Replies go out as binary frames, matching the byte spans the client hands to its message
      // handler.
      ws.binary(true);
      for (;;) {
        beast::flat_buffer buffer;
        ws.read(buffer);
        if (beast::buffers_to_string(buffer.data()) == "close") {
          ws.close(beast::websocket::close_reason(static_cast<beast::websocket::close_code>(4000), "bye"));
          beast::flat_buffer rest;
          beast::error_code ignored;
          // After sending its close frame, the server reads until the client's closing frame
          // completes the handshake; the error that ends this read is expected and dropped.
          ws.read(rest, ignored);
          return;
        }
        ws.write(buffer.data());
      }
    } catch (const std::exception&) {
      // The client went away: the test decides whether that was expected.
    }
  }

  // io_ must be declared before acceptor_, which is built from it in the constructor.
  asio::io_context io_;
  tcp::acceptor acceptor_;
  std::thread thread_;
};

struct Events {
  bool opened = false;
  std::vector<std::string> messages;
  int closeCode = 0;
  std::string closeReason;

  // Each handler captures this, so the Events must outlive any pumping of the loop while its
  // socket exists.
  WebSocket::Handlers handlers() {
    return {[this] { opened = true; },
            [this](std::span<const std::uint8_t> bytes) { messages.emplace_back(bytes.begin(), bytes.end()); },
            [this](int code, const std::string& reason) {
              // closeCode stays 0 until a close is reported, and the tests use a nonzero value as
              // the closed signal.
              closeCode = code;
              closeReason = reason;
            }};
  }
};

// The span views the string's storage without copying, so the string must live until send returns;
// a temporary argument lasts to the end of the full expression.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(LoopbackWebSocket, OpensExchangesMessagesAndReportsTheServersClose) {
  EchoServer server;
  Events events;
  auto socket = openWebSocket("ws://127.0.0.1:" + std::to_string(server.port()), events.handlers());
  EXPECT_FALSE(events.opened) << "events wait for the loop";
  ASSERT_TRUE(LoopbackNetwork::runUntil([&] { return events.opened; }, 5000));
  EXPECT_TRUE(socket->isOpen());

  socket->send(bytesOf("un"));
  // Built with an explicit length of 3, so the embedded zero byte is sent, checking that binary
  // payloads are not cut at a NUL.
  socket->send(bytesOf(std::string("d\0s", 3)));
  ASSERT_TRUE(LoopbackNetwork::runUntil([&] { return events.messages.size() == 2; }, 5000));
  EXPECT_EQ(events.messages[0], "un");
  EXPECT_EQ(events.messages[1], std::string("d\0s", 3));

  socket->send(bytesOf("close"));
  ASSERT_TRUE(LoopbackNetwork::runUntil([&] { return events.closeCode != 0; }, 5000));
  EXPECT_EQ(events.closeCode, 4000);
  EXPECT_EQ(events.closeReason, "bye");
  EXPECT_FALSE(socket->isOpen());
}

// Each URL should fail and close with code 1006 without opening: a port with no listener, an
// unreachable address, a URL lacking a port, and a non-ws scheme.
TEST(LoopbackWebSocket, AFailedConnectionClosesWithoutOpening) {
  // A port just released by a listener: nothing accepts there.
  unsigned short freePort = 0;
  {
    asio::io_context io;
    tcp::acceptor probe(io, {asio::ip::make_address("127.0.0.1"), 0});
    freePort = probe.local_endpoint().port();
  }
  const std::string urls[] = {
      "ws://127.0.0.1:" + std::to_string(freePort),
      "ws://192.0.2.1:5555",  // not this machine: refused before any packet leaves
      "ws://no-port-here",
      "http://127.0.0.1:80",
  };
  for (const auto& url : urls) {
    Events events;
    auto socket = openWebSocket(url, events.handlers());
    ASSERT_TRUE(LoopbackNetwork::runUntil([&] { return events.closeCode != 0; }, 5000)) << url;
    EXPECT_FALSE(events.opened) << url;
    // 1006 is the WebSocket code for an abnormal closure, reported here although no connection
    // ever opened.
    EXPECT_EQ(events.closeCode, 1006) << url;
  }
}

TEST(LoopbackWebSocket, ADroppedSocketReportsNothingMore) {
  EchoServer server;
  Events events;
  auto socket = openWebSocket("ws://127.0.0.1:" + std::to_string(server.port()), events.handlers());
  ASSERT_TRUE(LoopbackNetwork::runUntil([&] { return events.opened; }, 5000));
  socket->send(bytesOf("un"));
  socket->close();
  socket.reset();
  // The predicate is never true, so the loop runs the whole 100 ms, giving any pending echo or
  // close the chance to arrive; none may reach the handlers of the destroyed socket.
  LoopbackNetwork::runUntil([] { return false; }, 100);
  EXPECT_TRUE(events.messages.empty());
  // Zero means that even the client's own close was not reported.
  EXPECT_EQ(events.closeCode, 0);
}

}  // namespace
}  // namespace lks::platform
