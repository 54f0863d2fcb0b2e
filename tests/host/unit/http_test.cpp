// The HTTP request commands: which URLs and callers they admit, and real requests over TLS to a local
// test server that answers for names on the test web domain.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <filesystem>
#include <string>

#include "host/http/http_commands.hpp"
#include "tests/host/support/await_command.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace lks::host {
namespace {

using test::awaitCommand;

// Returns the refusal text, or an empty string when admit accepts the URL.
std::string refusal(const HttpPolicy& policy, const std::string& url) {
  try {
    policy.admit(url);
    return "";
  } catch (const CommandError& error) {
    return error.what();
  }
}

TEST(HttpPolicy, TheWebDomainComesFromTheWebHost) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://www.larkspur.example/", "larkspur.example"},
      {"https://WWW.Larkspur.Example:8443/jeu/", "larkspur.example"},
      {"https://play.larkspur.example/", "play.larkspur.example"},
      {"http://www.larkspur.example/", "larkspur.example"},
      {"http://127.0.0.1:8080/", ""},
      {"https://[::1]:8443/", ""},
  };
  for (const auto& [webHost, domain] : cases) EXPECT_EQ(HttpPolicy(webHost).webDomain(), domain) << webHost;
}

// Only the scheme and host decide: with userinfo, evil.example is still the host, and
// evillarkspur.example fails because a sub-domain must end in a dot before the domain.
TEST(HttpPolicy, AdmitsOnlyHttpsOnTheWebDomain) {
  const HttpPolicy policy("https://www.larkspur.example/");
  const std::string outside =
      "HTTP request refused: only https URLs on larkspur.example or its sub-domains are permitted";
  const std::pair<const char*, std::string> cases[] = {
      {"https://www.larkspur.example/data.bin", ""},
      {"https://api.larkspur.example:8443/v1?x=1", ""},
      {"https://a.b.larkspur.example/", ""},
      {"https://larkspur.example/", ""},
      {"HTTPS://API.LARKSPUR.EXAMPLE/", ""},
      {"http://api.larkspur.example/", outside},
      {"ftp://api.larkspur.example/", outside},
      {"https://evil.example/", outside},
      {"https://evillarkspur.example/", outside},
      {"https://larkspur.example.evil.example/", outside},
      {"https://larkspur.example@evil.example/", outside},
      {"https://127.0.0.1/", outside},
      {"file:///etc/passwd", outside},
      {"not a url", "HTTP request refused: not a valid URL"},
      {"", "HTTP request refused: not a valid URL"},
  };
  for (const auto& [url, expected] : cases) EXPECT_EQ(refusal(policy, url), expected) << url;
}

// With an empty web domain, every URL is refused, with a message different from the out-of-domain
// one.
TEST(HttpPolicy, AWebHostWithoutADomainAdmitsNothing) {
  const HttpPolicy policy("http://127.0.0.1:8080/");
  for (const char* url : {"https://127.0.0.1:8080/", "http://127.0.0.1:8080/", "https://example.org/"}) {
    EXPECT_EQ(refusal(policy, url), "HTTP requests are disabled: the game's web host has no domain name") << url;
  }
}

// A TLS server on 127.0.0.1 with a throwaway certificate for the test domain "lks.test", and clients
// whose connections all go to it and who trust that certificate.
class HttpCommandsTest : public ::testing::Test {
 protected:
  // Makes one self-signed certificate for the whole suite with the openssl command line, naming
  // api.lks.test and 127.0.0.1. The directory is keyed by process id so that concurrent runs do
  // not collide.
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("lks-http-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
        " -subj /CN=api.lks.test -addext subjectAltName=DNS:api.lks.test,IP:127.0.0.1"
        " -keyout " +
        (dir_ / "key.pem").string() + " -out " + (dir_ / "cert.pem").string() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << "openssl could not make the test certificate";
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // Each test gets its own HTTPS server on a free IPv4 port, read back from the server's URIs. The
  // same certificate file becomes the trust database handed to trusting clients.
  void SetUp() override {
    GError* error = nullptr;
    GTlsCertificate* certificate =
        g_tls_certificate_new_from_files((dir_ / "cert.pem").c_str(), (dir_ / "key.pem").c_str(), &error);
    ASSERT_NE(certificate, nullptr) << error->message;
    server_ = soup_server_new("tls-certificate", certificate, nullptr);
    g_object_unref(certificate);
    soup_server_add_handler(server_, nullptr, serve, nullptr, nullptr);
    ASSERT_TRUE(soup_server_listen_local(
        server_, 0, SoupServerListenOptions(SOUP_SERVER_LISTEN_HTTPS | SOUP_SERVER_LISTEN_IPV4_ONLY), &error))
        << error->message;
    GSList* uris = soup_server_get_uris(server_);
    port_ = g_uri_get_port(static_cast<GUri*>(uris->data));
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    trusted_ = g_tls_file_database_new((dir_ / "cert.pem").c_str(), &error);
    ASSERT_NE(trusted_, nullptr) << error->message;
  }
  void TearDown() override {
    // commands_ was registered against *client_, so it is dropped before the client.
    commands_.reset();
    client_.reset();
    if (trusted_) g_object_unref(trusted_);
    if (server_) g_object_unref(server_);
  }

  // The commands over a session that connects to the test server, trusting its certificate or not.
  void startClient(bool trustServer = true) {
    // remote-connectable sends every connection to the local server whatever host the URL names,
    // so api.lks.test needs no DNS entry.
    GSocketConnectable* server = g_network_address_new("127.0.0.1", static_cast<guint16>(port_));
    SoupSession* session = trustServer ? soup_session_new_with_options("remote-connectable", server,
                                                                       "tls-database", trusted_, nullptr)
                                       : soup_session_new_with_options("remote-connectable", server, nullptr);
    g_object_unref(server);
    client_ = std::make_unique<HttpClient>(HttpPolicy("https://www.lks.test/"), session);
    g_object_unref(session);
    commands_ = std::make_unique<CommandRegistry>();
    registerHttpCommands(*commands_, *client_);
  }

  std::string url(const std::string& path) const { return "https://api.lks.test:" + std::to_string(port_) + path; }

  CommandOutcome call(const std::string& command, const json& args, const std::string& window = "main") {
    return awaitCommand(*commands_, command, args, window);
  }
  // Opens a request and returns its number (0 when refused).
  int open(const std::string& method, const std::string& path, json headers = json::object(),
           std::string body = "") {
    const auto opened =
        call("http_fetch", {{"method", method}, {"url", url(path)}, {"headers", headers}, {"body", body}});
    EXPECT_FALSE(opened.error) << *opened.error;
    // Returns 0 on refusal, after the EXPECT has already recorded the failure.
    return opened.error ? 0 : opened.result["id"].get<int>();
  }

  // Response bodies arrive base64-encoded; the decoded buffer is copied into a string and then
  // freed with g_free.
  static std::string decoded(const json& base64) {
    gsize size = 0;
    guchar* bytes = g_base64_decode(base64.get<std::string>().c_str(), &size);
    std::string text(reinterpret_cast<char*>(bytes), size);
    g_free(bytes);
    return text;
  }

  // Routes by path: /hello answers with a fixed body and an X-Served-By header, /echo returns the
  // method, X-Mode (or -) and the request body, /away redirects off the domain, and any other path
  // gets 404.
  static void serve(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*, gpointer) {
    SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
    const std::string route = path;
    if (route == "/hello") {
      soup_message_headers_append(headers, "X-Served-By", "test server");
      soup_server_message_set_response(message, "text/plain", SOUP_MEMORY_COPY, "bonjour", 7);
      soup_server_message_set_status(message, 200, nullptr);
    } else if (route == "/echo") {
      const char* mode = soup_message_headers_get_one(soup_server_message_get_request_headers(message), "X-Mode");
      SoupMessageBody* body = soup_server_message_get_request_body(message);
      // The request body need not be zero-terminated, so its length bounds the copy, and a null
      // data pointer is treated as empty.
      const std::string text = std::string(soup_server_message_get_method(message)) + " " + (mode ? mode : "-") +
                               " " + std::string(body->data ? body->data : "", body->length);
      soup_server_message_set_response(message, "text/plain", SOUP_MEMORY_COPY, text.data(), text.size());
      soup_server_message_set_status(message, 200, nullptr);
    } else if (route == "/away") {
      soup_server_message_set_redirect(message, 302, "https://evil.example/steal");
    } else {
      soup_server_message_set_status(message, 404, nullptr);
    }
  }

  // Static, because the certificate is made once for the suite and shared by every test.
  static inline fs::path dir_;
  SoupServer* server_ = nullptr;
  GTlsDatabase* trusted_ = nullptr;
  int port_ = 0;
  std::unique_ptr<HttpClient> client_;
  std::unique_ptr<CommandRegistry> commands_;
};

// Each case goes open, send (status and headers), then read body. Once the body is read, the id is
// forgotten, so a second send reports no such request.
TEST_F(HttpCommandsTest, FetchesFromASubDomainOverHttps) {
  startClient();
  struct Case {
    const char* method;
    const char* path;
    json headers;
    const char* body;
    int status;
    const char* responseBody;
  };
  // The 302 case checks that the Location target comes back in the headers rather than being
  // fetched.
  const Case cases[] = {
      {"GET", "/hello", json::object(), "", 200, "bonjour"},
      {"POST", "/echo", {{"X-Mode", "quick"}}, "abc", 200, "POST quick abc"},
      {"GET", "/missing", json::object(), "", 404, ""},
      // Redirects are handed back, not followed: the next hop would escape the domain check.
      {"GET", "/away", json::object(), "", 302, ""},
  };
  for (const auto& c : cases) {
    const int id = open(c.method, c.path, c.headers, c.body);
    const auto head = call("http_fetch_send", {{"id", id}});
    ASSERT_FALSE(head.error) << c.path << ": " << *head.error;
    EXPECT_EQ(head.result["status"], c.status) << c.path;
    const auto body = call("http_fetch_read_body", {{"id", id}});
    ASSERT_FALSE(body.error) << c.path << ": " << *body.error;
    EXPECT_EQ(decoded(body.result["body"]), c.responseBody) << c.path;
    if (c.status == 200 && std::string(c.path) == "/hello") {
      EXPECT_NE(head.result["headers"].dump().find(R"(["X-Served-By","test server"])"), std::string::npos)
          << head.result["headers"];
    }
    if (c.status == 302) {
      EXPECT_NE(head.result["headers"].dump().find("https://evil.example/steal"), std::string::npos);
    }
    EXPECT_EQ(*call("http_fetch_send", {{"id", id}}).error, "no HTTP request " + std::to_string(id))
        << "a read request is forgotten";
  }
}

// Without the tls-database, the session has no trust for the self-signed certificate, so the
// failure appears at send time as an HTTP request failed error.
TEST_F(HttpCommandsTest, AServerWithoutATrustedCertificateIsNotTalkedTo) {
  startClient(/*trustServer=*/false);
  const int id = open("GET", "/hello");
  const auto head = call("http_fetch_send", {{"id", id}});
  ASSERT_TRUE(head.error);
  EXPECT_TRUE(head.error->starts_with("HTTP request failed: ")) << *head.error;
}

TEST_F(HttpCommandsTest, RefusesOtherWindowsForeignUrlsAndMalformedRequests) {
  startClient();
  struct Case {
    json args;
    const char* window;
    const char* error;
  };
  const std::string ok = url("/hello");
  // The window check comes before argument decoding. A method or header value containing CR/LF, or
  // a header name with a space, is refused, as is a non-text header value or a missing headers
  // argument.
  const Case cases[] = {
      {{{"method", "GET"}, {"url", ok}, {"headers", json::object()}, {"body", ""}},
       "settings",
       "command http_fetch is not permitted for window \"settings\""},
      {{{"method", "GET"}, {"url", "http://api.lks.test/"}, {"headers", json::object()}, {"body", ""}},
       "main",
       "HTTP request refused: only https URLs on lks.test or its sub-domains are permitted"},
      {{{"method", "GET"}, {"url", "https://lks.test.example/"}, {"headers", json::object()}, {"body", ""}},
       "main",
       "HTTP request refused: only https URLs on lks.test or its sub-domains are permitted"},
      {{{"method", "GET\r\nX: y"}, {"url", ok}, {"headers", json::object()}, {"body", ""}},
       "main",
       "HTTP request refused: malformed method"},
      {{{"method", "GET"}, {"url", ok}, {"headers", {{"X-A", "1\r\nX-Injected: 2"}}}, {"body", ""}},
       "main",
       "HTTP request refused: malformed header \"X-A\""},
      {{{"method", "GET"}, {"url", ok}, {"headers", {{"Bad Name", "1"}}}, {"body", ""}},
       "main",
       "HTTP request refused: malformed header \"Bad Name\""},
      {{{"method", "GET"}, {"url", ok}, {"headers", {{"X-A", 1}}}, {"body", ""}},
       "main",
       "command http_fetch: argument \"headers\" must be an object of texts"},
      {{{"method", "GET"}, {"url", ok}, {"body", ""}},
       "main",
       "command http_fetch: argument \"headers\" is missing"},
  };
  for (const auto& c : cases) {
    const auto outcome = call("http_fetch", c.args, c.window);
    EXPECT_EQ(outcome.error.value_or("(admitted)"), c.error) << c.args.dump();
  }
  // The follow-up commands are window-limited too; the refusal comes before id 1 is looked up.
  for (const char* command : {"http_fetch_send", "http_fetch_read_body", "http_fetch_cancel"}) {
    EXPECT_EQ(call(command, {{"id", 1}}, "settings").error.value_or("(admitted)"),
              std::string("command ") + command + " is not permitted for window \"settings\"");
  }
}

// The steps must go open, send, read body: reading before sending and sending twice are each
// refused, naming the request's number.
TEST_F(HttpCommandsTest, StepsOutOfOrderAndCancelledRequestsFailClearly) {
  startClient();
  const int unsent = open("GET", "/hello");
  EXPECT_EQ(call("http_fetch_read_body", {{"id", unsent}}).error.value_or(""),
            "HTTP request " + std::to_string(unsent) + " has no response to read");
  ASSERT_FALSE(call("http_fetch_send", {{"id", unsent}}).error);
  EXPECT_EQ(call("http_fetch_send", {{"id", unsent}}).error.value_or(""),
            "HTTP request " + std::to_string(unsent) + " was already sent");

  const int cancelled = open("GET", "/hello");
  // After cancel, the id is forgotten, so a later send finds no such request.
  EXPECT_EQ(call("http_fetch_cancel", {{"id", cancelled}}).result, nullptr);
  EXPECT_EQ(call("http_fetch_send", {{"id", cancelled}}).error.value_or(""),
            "no HTTP request " + std::to_string(cancelled));
  // Cancelling an id that does not exist, such as 999 here, returns no error.
  EXPECT_FALSE(call("http_fetch_cancel", {{"id", 999}}).error) << "cancelling twice is harmless";

  // Cancelled while waiting for the server: the pending answer fails instead of hanging.
  const int inFlight = open("GET", "/hello");
  std::optional<CommandOutcome> head;
  // Dispatched without waiting, so the cancel can arrive while the send is still pending on the
  // server.
  commands_->dispatch(json{{"command", "http_fetch_send"}, {"args", {{"id", inFlight}}}}.dump(), {},
                      [&head](CommandOutcome outcome) { head = std::move(outcome); });
  EXPECT_FALSE(head) << "the answer waits for the server";
  EXPECT_FALSE(call("http_fetch_cancel", {{"id", inFlight}}).error);
  while (!head) g_main_context_iteration(nullptr, TRUE);
  // The cancelled send must still answer once, and it does so with an error rather than a
  // response.
  ASSERT_TRUE(head->error);
  EXPECT_TRUE(head->error->starts_with("HTTP request failed: ")) << *head->error;
}

}  // namespace
}  // namespace lks::host
