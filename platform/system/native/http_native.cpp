/*
 * Answers httpGet natively from one shared HttpState. Each URL is recorded at once and answered on
 * a zero-delay timer. The answer comes from a registered response first, then the handler, then a
 * blocking loopback fetch when the network is on, and otherwise a 404. fetchOverLoopback makes a
 * single GET with Boost.Beast and turns anything thrown into status 0 with the error text.
 */
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <map>

#include "platform/system/clock.hpp"
#include "platform/system/native/native_http.hpp"

namespace lks::platform {
namespace {

namespace beast = boost::beast;
namespace asio = boost::asio;

struct HttpState {
  std::map<std::string, HttpResponse> responses;
  std::function<HttpResponse(const std::string&)> handler;
  bool network = false;
  std::vector<std::string> requests;
};

HttpState& state() {
  static HttpState http;
  return http;
}

HttpResponse fetchOverLoopback(const std::string& url) {
  constexpr std::string_view scheme = "http://";
  if (!url.starts_with(scheme)) return {0, {}, "only http:// is fetched natively: " + url};
  const auto pathStart = url.find('/', scheme.size());
  const std::string authority = url.substr(scheme.size(), pathStart - scheme.size());
  const std::string target = pathStart == std::string::npos ? "/" : url.substr(pathStart);
  const auto colon = authority.rfind(':');
  const std::string host = authority.substr(0, colon);
  const std::string port = colon == std::string::npos ? "80" : authority.substr(colon + 1);
  try {
    asio::io_context io;
    asio::ip::tcp::resolver resolver(io);
    beast::tcp_stream stream(io);
    // This runs synchronously inside a timer callback, so the deadline keeps a silent server from
    // blocking the caller indefinitely.
    stream.expires_after(std::chrono::seconds(10));
    stream.connect(resolver.resolve(host, port));
    // 11 is Beast's encoding of HTTP/1.1.
    beast::http::request<beast::http::empty_body> request(beast::http::verb::get, target, 11);
    request.set(beast::http::field::host, authority);
    beast::http::write(stream, request);
    beast::flat_buffer buffer;
    beast::http::response_parser<beast::http::string_body> parser;
    // A body over this limit makes read throw, which comes back as status 0 with the message.
    parser.body_limit(256u * 1024 * 1024);
    beast::http::read(stream, buffer, parser);
    beast::error_code ignored;
    // Shutdown errors are dropped because the response has already been read in full.
    stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    auto response = parser.release();
    return {static_cast<int>(response.result_int()), std::move(response.body()), {}};
  } catch (const std::exception& error) {
    return {0, {}, error.what()};
  }
}

HttpResponse answer(const std::string& url) {
  auto& s = state();
  // A registered response wins over the handler and the network; serving the same URL again
  // replaces the earlier response.
  if (const auto it = s.responses.find(url); it != s.responses.end()) return it->second;
  if (s.handler) return s.handler(url);
  if (s.network) return fetchOverLoopback(url);
  return {404, {}, "not found"};
}

}  // namespace

void httpGet(const std::string& url, HttpCallback done) {
  // The request is logged at call time, so tests see it even if the clock never moves.
  state().requests.push_back(url);
  // The answer is looked up when the timer fires, not now, so a response served after the call but
  // before that turn is still used.
  setTimeout(0, [url, done = std::move(done)] { done(answer(url)); });
}

void NativeHttp::serve(const std::string& url, HttpResponse response) {
  state().responses.insert_or_assign(url, std::move(response));
}
void NativeHttp::setHandler(std::function<HttpResponse(const std::string&)> handler) {
  state().handler = std::move(handler);
}
void NativeHttp::useNetwork(bool on) { state().network = on; }
const std::vector<std::string>& NativeHttp::requests() { return state().requests; }
// Clears responses, handler, network switch and the request log; timers already set still answer
// from the state as it is when they fire.
void NativeHttp::reset() { state() = HttpState{}; }

}  // namespace lks::platform
