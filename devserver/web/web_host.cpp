/*
 * Serves the content folder over HTTP on the loopback address with Boost.Beast. WebHost accepts
 * connections and gives each its own HttpSession. The session reads one request at a time, passes
 * it to answer() and writes the response, then reads the next while the client keeps the
 * connection alive. answer() handles CORS preflights, refuses methods other than GET and HEAD, and
 * otherwise resolves the target with resolveContentPath and returns the file. Every response
 * allows any origin, and each answered request is written to the event log with its status.
 */
#include "devserver/web/web_host.hpp"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "devserver/web/content_path.hpp"
#include "host/core/mime_type.hpp"

namespace lks::devserver {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using tcp = boost::asio::ip::tcp;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

// Set again before every read, so a connection idle this long between requests ends with a timeout
// error, which onRead closes without logging.
constexpr auto kIdleTimeout = std::chrono::seconds(30);
constexpr std::size_t kMaxRequestBody = 16 * 1024;

// The page's origin is a custom scheme; every file here is public, so any origin may read it.
void allowAnyOrigin(Response& response) { response.set(http::field::access_control_allow_origin, "*"); }

Response plainAnswer(const Request& request, http::status status, std::string_view text) {
  Response response{status, request.version()};
  response.set(http::field::content_type, "text/plain; charset=utf-8");
  allowAnyOrigin(response);
  response.body() = std::string(text) + "\n";
  return response;
}

Response preflightAnswer(const Request& request) {
  Response response{http::status::no_content, request.version()};
  allowAnyOrigin(response);
  response.set(http::field::access_control_allow_methods, "GET, HEAD, OPTIONS");
  const auto asked = request.find(http::field::access_control_request_headers);
  // Echoes whatever headers the browser asked to send, so any request header is allowed; browsers
  // may cache this answer for 600 seconds.
  if (asked != request.end()) response.set(http::field::access_control_allow_headers, asked->value());
  response.set(http::field::access_control_max_age, "600");
  return response;
}

Response fileAnswer(const Request& request, const std::filesystem::path& root) {
  const ResolvedPath resolved = resolveContentPath(root, std::string_view(request.target().data(), request.target().size()));
  if (resolved.verdict == PathVerdict::Escapes) return plainAnswer(request, http::status::forbidden, "Forbidden");
  if (resolved.verdict == PathVerdict::Malformed) return plainAnswer(request, http::status::bad_request, "Bad request");
  std::error_code error;
  // The error_code overload reports a missing or unreadable path as false rather than throwing, so
  // both become 404; the root folder itself also lands here.
  if (!std::filesystem::is_regular_file(resolved.file, error)) {
    return plainAnswer(request, http::status::not_found, "Not found");
  }
  std::ifstream in(resolved.file, std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that failed to open leaves failbit set without eofbit and gets 500.
  if (!in && !in.eof()) return plainAnswer(request, http::status::internal_server_error, "Unreadable");

  Response response{http::status::ok, request.version()};
  std::string type(host::mimeTypeFor(resolved.file.string(), content));
  // Translation files and shader programs are UTF-8; say so rather than leave it to the page's guess.
  if (type.starts_with("text/")) type += "; charset=utf-8";
  response.set(http::field::content_type, type);
  // The client busts caches with its own query; a stale copy of demo content only confuses.
  response.set(http::field::cache_control, "no-cache");
  allowAnyOrigin(response);
  response.body() = std::move(content);
  return response;
}

Response answer(const Request& request, const std::filesystem::path& root) {
  // Preflight is answered before the method check, so OPTIONS never reaches the file lookup.
  if (request.method() == http::verb::options) return preflightAnswer(request);
  if (request.method() != http::verb::get && request.method() != http::verb::head) {
    Response response = plainAnswer(request, http::status::method_not_allowed, "Method not allowed");
    response.set(http::field::allow, "GET, HEAD, OPTIONS");
    return response;
  }
  return fileAnswer(request, root);
}

// Owned through shared_ptr: each pending read or write handler captures shared_from_this, so the
// session lives while an operation is outstanding and goes away once close() leaves none pending.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(tcp::socket socket, const std::filesystem::path& root, EventLog& log)
      : stream_(std::move(socket)), root_(root), log_(log) {}

  void start() { read(); }

 private:
  void read() {
    // A request_parser takes one message, so a fresh one is built per request; the body limit
    // makes a request with a larger body fail the read.
    parser_.emplace();
    parser_->body_limit(kMaxRequestBody);
    stream_.expires_after(kIdleTimeout);
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code error, std::size_t) { self->onRead(error); });
  }

  void onRead(beast::error_code error) {
    if (error == http::error::end_of_stream) return close();
    if (error) {
      if (error != beast::error::timeout && error != boost::asio::error::operation_aborted &&
          error != boost::asio::error::connection_reset) {
        log_.write("http refused a request: " + error.message());
      }
      return close();
    }
    const Request request = parser_->release();
    response_ = answer(request, root_);
    response_.keep_alive(request.keep_alive());
    const bool head = request.method() == http::verb::head;
    // prepare_payload runs before the HEAD body is cleared, so Content-Length still gives the
    // file's full size while nothing follows the headers.
    response_.prepare_payload();
    if (head) response_.body().clear();
    std::ostringstream line;
    line << "http " << request.method_string() << ' ' << request.target() << ' ' << response_.result_int();
    log_.write(line.str());
    // response_ is a member because the write needs it alive until the handler runs; after a
    // successful write with keep-alive, the session loops back to read().
    http::async_write(stream_, response_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error || !self->response_.keep_alive()) return self->close();
      self->read();
    });
  }

  // Only the send side is shut; the socket closes when the last shared_ptr to the session is
  // released.
  void close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  Response response_;
  // Refers to the WebHost's contentDir_, so the host must outlive every session.
  const std::filesystem::path& root_;
  EventLog& log_;
};

}  // namespace

WebHost::WebHost(boost::asio::io_context& io, std::uint16_t port, std::filesystem::path contentDir, EventLog& log)
    : acceptor_(io, tcp::endpoint(boost::asio::ip::address_v4::loopback(), port)),
      contentDir_(std::move(contentDir)),
      log_(log) {
  accept();
}

std::uint16_t WebHost::port() const { return acceptor_.local_endpoint().port(); }

void WebHost::accept() {
  acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
    if (!error) std::make_shared<HttpSession>(std::move(socket), contentDir_, log_)->start();
    // Any error except operation_aborted, which comes when the acceptor is closed, rearms the
    // accept, so one failed connection does not stop the host.
    if (error != boost::asio::error::operation_aborted) accept();
  });
}

}  // namespace lks::devserver
