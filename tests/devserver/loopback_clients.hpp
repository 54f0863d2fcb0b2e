#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lks::test {

using Bytes = std::vector<std::uint8_t>;

struct HttpReply {
  int status = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;

  std::string header(const std::string& name) const {
    const auto it = headers.find(name);
    return it == headers.end() ? "" : it->second;
  }
};

// One HTTP/1.1 request to 127.0.0.1:port.
HttpReply httpRequest(std::uint16_t port, const std::string& method, const std::string& target,
                      const std::map<std::string, std::string>& headers = {});

// A WebSocket client on 127.0.0.1:port that sends and receives binary messages, never waiting forever.
class WsClient {
 public:
  explicit WsClient(std::uint16_t port);

  void send(const Bytes& bytes);
  // Sends `bytes` to a server expected to drop this client part-way through them: the server closing
  // the connection during the write ends it quietly (the connection then counts as closed by the
  // server); any other failure throws as send() does.
  void sendUntilDropped(const Bytes& bytes);
  // The next message from the server, or nothing when the connection ended or nothing came in time.
  std::optional<Bytes> receive();
  // True when the server closes the connection (reading and discarding messages until then).
  bool closedByServer();

 private:
  enum class Read { Message, Closed, Silent };
  Read readOne(boost::beast::flat_buffer& buffer);

  boost::asio::io_context io_;
  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  bool closed_ = false;
};

}  // namespace lks::test
