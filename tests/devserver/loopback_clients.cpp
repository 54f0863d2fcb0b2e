#include "tests/devserver/loopback_clients.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <cctype>
#include <chrono>

namespace lks::test {

namespace beast = boost::beast;
namespace http = beast::http;
using tcp = boost::asio::ip::tcp;

namespace {
constexpr auto kPatience = std::chrono::seconds(5);

tcp::endpoint loopback(std::uint16_t port) { return {boost::asio::ip::address_v4::loopback(), port}; }
}  // namespace

HttpReply httpRequest(std::uint16_t port, const std::string& method, const std::string& target,
                      const std::map<std::string, std::string>& headers) {
  boost::asio::io_context io;
  beast::tcp_stream stream(io);
  stream.expires_after(kPatience);
  stream.connect(loopback(port));
  http::request<http::empty_body> request{http::string_to_verb(method), target, 11};
  request.set(http::field::host, "127.0.0.1");
  for (const auto& [name, value] : headers) request.set(name, value);
  http::write(stream, request);

  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  // A HEAD reply announces a Content-Length but sends no body; without skip the parser would wait
  // for those bytes.
  parser.skip(method == "HEAD");
  http::read(stream, buffer, parser);
  const auto& response = parser.get();
  HttpReply reply;
  reply.status = response.result_int();
  for (const auto& field : response) {
    std::string name(field.name_string());
    // Lower-casing lets HttpReply::header find a field whatever case the server used; when a name
    // repeats, the last value wins.
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    reply.headers[name] = std::string(field.value());
  }
  reply.body = response.body();
  return reply;
}

WsClient::WsClient(std::uint16_t port) : ws_(io_) {
  beast::get_lowest_layer(ws_).expires_after(kPatience);
  beast::get_lowest_layer(ws_).connect(loopback(port));
  // Clears the deadline so it cannot later abort readOne's async reads; readOne bounds each wait
  // itself with run_for.
  beast::get_lowest_layer(ws_).expires_never();
  ws_.handshake("127.0.0.1", "/");
  ws_.binary(true);
}

void WsClient::send(const Bytes& bytes) { ws_.write(boost::asio::buffer(bytes)); }

void WsClient::sendUntilDropped(const Bytes& bytes) {
  beast::error_code error;
  ws_.write(boost::asio::buffer(bytes), error);
  if (!error) return;
  // Only errors meaning the server dropped the connection are absorbed; they set closed_ so later
  // reads report Closed.
  if (error != boost::asio::error::broken_pipe && error != boost::asio::error::connection_reset &&
      error != beast::websocket::error::closed) {
    throw beast::system_error(error);
  }
  closed_ = true;
}

WsClient::Read WsClient::readOne(beast::flat_buffer& buffer) {
  if (closed_) return Read::Closed;
  std::optional<beast::error_code> result;
  ws_.async_read(buffer, [&](beast::error_code error, std::size_t) { result = error; });
  // restart is needed because the previous run returned once it ran out of work, which leaves the
  // io_context stopped.
  io_.restart();
  io_.run_for(kPatience);
  if (!result) {
    // Nothing came: give up on this connection, it cannot be read in order any more.
    beast::get_lowest_layer(ws_).cancel();
    io_.restart();
    // The cancel completes the pending read with an error, and running to the end drains that
    // handler so it never fires after result and buffer are gone.
    io_.run();
    closed_ = true;
    return Read::Silent;
  }
  // Any read error, including the server's close frame, ends the connection for this client.
  if (*result) closed_ = true;
  return *result ? Read::Closed : Read::Message;
}

std::optional<Bytes> WsClient::receive() {
  beast::flat_buffer buffer;
  if (readOne(buffer) != Read::Message) return std::nullopt;
  const auto data = buffer.cdata();
  const auto* begin = static_cast<const std::uint8_t*>(data.data());
  return Bytes(begin, begin + data.size());
}

bool WsClient::closedByServer() {
  while (true) {
    beast::flat_buffer buffer;
    const Read read = readOne(buffer);
    if (read != Read::Message) return read == Read::Closed;
  }
}

}  // namespace lks::test
