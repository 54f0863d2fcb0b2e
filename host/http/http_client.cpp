/*
 * Runs HTTP requests for the page through libsoup in three calls: open checks the method, headers
 * and URL and returns an id, send answers with the status and headers, and readBody answers with
 * the body as Base64. Each Request lives in requests_ under its id and moves through its stages in
 * that order. Every asynchronous step carries a shared reference to it, so a request stays alive
 * until its callback runs, even after it has left the map. Each send or readBody answers its
 * Completion once.
 */
#include "host/http/http_client.hpp"

#include <algorithm>
#include <cstring>

namespace lks::host {

struct HttpClient::Request {
  enum class Stage { Opened, Sending, Answered, Reading };

  // Cancels any operation still pending before releasing the message, the cancellable and, once
  // answered, the response stream.
  ~Request() {
    g_cancellable_cancel(cancellable);
    g_object_unref(cancellable);
    g_object_unref(message);
    if (response) g_object_unref(response);
  }

  SoupMessage* message = nullptr;
  GCancellable* cancellable = g_cancellable_new();
  GInputStream* response = nullptr;
  // Opened → Sending → Answered → Reading; send and readBody refuse a request in any other stage,
  // so each runs at most once per request.
  Stage stage = Stage::Opened;
};

namespace {

// What an asynchronous step needs when it completes: the request kept alive, and who to answer.
struct Step {
  std::shared_ptr<HttpClient::Request> request;
  Completion done;
};

// Takes ownership of error and frees it; a null error still yields text.
std::string failure(const char* what, GError* error) {
  std::string text = std::string(what) + (error ? error->message : "unknown error");
  g_clear_error(&error);
  return text;
}

// Method and header names must be HTTP tokens: letters, digits and the listed punctuation, never
// empty; "X-Id" passes, "X Id" and "" fail. The NUL in checkHeaders' set needs the explicit length
// 3.
bool isToken(const std::string& text) {
  static constexpr std::string_view kSeparators = "!#$%&'*+-.^_`|~";
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return g_ascii_isalnum(c) || kSeparators.find(static_cast<char>(c)) != std::string_view::npos;
  });
}

void checkHeaders(const HttpClient::Headers& headers) {
  for (const auto& [name, value] : headers) {
    // A line break in a header would let the page write its own headers or requests.
    if (!isToken(name) || value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      throw CommandError("HTTP request refused: malformed header \"" + name + "\"");
    }
  }
}

nlohmann::json responseHead(SoupMessage* message) {
  nlohmann::json headers = nlohmann::json::array();
  SoupMessageHeadersIter iter;
  soup_message_headers_iter_init(&iter, soup_message_get_response_headers(message));
  const char* name = nullptr;
  const char* value = nullptr;
  while (soup_message_headers_iter_next(&iter, &name, &value)) headers.push_back({name, value});
  const char* reason = soup_message_get_reason_phrase(message);
  return {
      {"status", soup_message_get_status(message)}, {"statusText", reason ? reason : ""}, {"headers", headers}};
}

void sent(GObject* session, GAsyncResult* result, gpointer data) {
  // Takes back ownership of the Step that send allocated, so it is freed on every path after done
  // runs.
  std::unique_ptr<Step> step(static_cast<Step*>(data));
  auto& request = *step->request;
  GError* error = nullptr;
  request.response = soup_session_send_finish(SOUP_SESSION(session), result, &error);
  // A cancelled request also ends here, answered with the cancellation as its error.
  if (request.response == nullptr) {
    step->done({nullptr, failure("HTTP request failed: ", error)});
    return;
  }
  request.stage = HttpClient::Request::Stage::Answered;
  step->done({responseHead(request.message), {}});
}

void bodyRead(GObject* sink, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Step> step(static_cast<Step*>(data));
  GError* error = nullptr;
  // A failed or cancelled splice still answers once, with the error.
  if (g_output_stream_splice_finish(G_OUTPUT_STREAM(sink), result, &error) < 0) {
    step->done({nullptr, failure("HTTP body failed: ", error)});
    g_object_unref(sink);
    return;
  }
  GBytes* bytes = g_memory_output_stream_steal_as_bytes(G_MEMORY_OUTPUT_STREAM(sink));
  g_object_unref(sink);
  gsize size = 0;
  const auto* content = static_cast<const guchar*>(g_bytes_get_data(bytes, &size));
  gchar* encoded = g_base64_encode(content, size);
  g_bytes_unref(bytes);
  nlohmann::json answer = {{"body", encoded}};
  g_free(encoded);
  step->done({std::move(answer), {}});
}

}  // namespace

// A given session is referenced and otherwise a new one is created, so the destructor's single
// unref balances both cases.
HttpClient::HttpClient(HttpPolicy policy, SoupSession* session)
    : policy_(std::move(policy)), session_(session ? SOUP_SESSION(g_object_ref(session)) : soup_session_new()) {}

HttpClient::~HttpClient() {
  // Steps still running hold their request: stop them too.
  for (const auto& [id, request] : requests_) g_cancellable_cancel(request->cancellable);
  requests_.clear();
  g_object_unref(session_);
}

std::int32_t HttpClient::open(const std::string& method, const std::string& url, const Headers& headers,
                              const std::string& body) {
  if (!isToken(method)) throw CommandError("HTTP request refused: malformed method");
  checkHeaders(headers);
  // Nothing is allocated or registered until the method, headers and URL have passed their checks.
  const auto uri = policy_.admit(url);
  auto request = std::make_shared<Request>();
  request->message = soup_message_new_from_uri(method.c_str(), uri.get());
  // libsoup then does not follow redirects for this message; a 3xx answer reaches the page with
  // its headers.
  soup_message_add_flags(request->message, SOUP_MESSAGE_NO_REDIRECT);
  SoupMessageHeaders* requestHeaders = soup_message_get_request_headers(request->message);
  for (const auto& [name, value] : headers)
    soup_message_headers_append(requestHeaders, name.c_str(), value.c_str());
  // An empty body sets no request body at all.
  if (!body.empty()) {
    GBytes* bytes = g_bytes_new(body.data(), body.size());
    soup_message_set_request_body_from_bytes(request->message, nullptr, bytes);
    g_bytes_unref(bytes);
  }
  const std::int32_t id = nextId_++;
  requests_.emplace(id, std::move(request));
  return id;
}

std::shared_ptr<HttpClient::Request> HttpClient::find(std::int32_t id) const {
  const auto it = requests_.find(id);
  if (it == requests_.end()) throw CommandError("no HTTP request " + std::to_string(id));
  return it->second;
}

void HttpClient::send(std::int32_t id, Completion done) {
  auto request = find(id);
  // A second send, or a send after the response, is refused before anything starts.
  if (request->stage != Request::Stage::Opened) {
    throw CommandError("HTTP request " + std::to_string(id) + " was already sent");
  }
  request->stage = Request::Stage::Sending;
  SoupMessage* message = request->message;
  GCancellable* cancellable = request->cancellable;
  // The Step holds a reference to the request and the completion; sent takes ownership of it and
  // deletes it.
  soup_session_send_async(session_, message, G_PRIORITY_DEFAULT, cancellable, sent,
                          new Step{std::move(request), std::move(done)});
}

void HttpClient::readBody(std::int32_t id, Completion done) {
  auto request = find(id);
  if (request->stage != Request::Stage::Answered) {
    throw CommandError("HTTP request " + std::to_string(id) + " has no response to read");
  }
  request->stage = Request::Stage::Reading;
  // The id is released as soon as reading starts, so a later cancel or readBody with it finds
  // nothing; the Step keeps the request alive until bodyRead.
  requests_.erase(id);
  GOutputStream* sink = g_memory_output_stream_new_resizable();
  GInputStream* response = request->response;
  GCancellable* cancellable = request->cancellable;
  // Both streams are closed when the splice ends; the memory stream collects the whole body before
  // it is encoded.
  g_output_stream_splice_async(
      sink, response,
      GOutputStreamSpliceFlags(G_OUTPUT_STREAM_SPLICE_CLOSE_SOURCE | G_OUTPUT_STREAM_SPLICE_CLOSE_TARGET),
      G_PRIORITY_DEFAULT, cancellable, bodyRead, new Step{std::move(request), std::move(done)});
}

void HttpClient::cancel(std::int32_t id) {
  const auto it = requests_.find(id);
  // An unknown or already released id is ignored, so cancelling twice does nothing.
  if (it == requests_.end()) return;
  // Cancelling before erasing makes a pending send answer with a cancellation error; its Step
  // keeps the request alive until then.
  g_cancellable_cancel(it->second->cancellable);
  requests_.erase(it);
}

}  // namespace lks::host
