// HTTP through the page's fetch, under the page's content-security policy.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <string>
#include <unordered_map>

#include "platform/system/guard.hpp"
#include "platform/system/http.hpp"

namespace {

std::unordered_map<int, std::pair<lks::platform::HttpCallback, lks::platform::HttpResponse>>& pending() {
  static std::unordered_map<int, std::pair<lks::platform::HttpCallback, lks::platform::HttpResponse>> requests;
  return requests;
}

}  // namespace

extern "C" {

// The page asks for room for the body, copies it there, then reports completion.
EMSCRIPTEN_KEEPALIVE char* lks_http_body(int id, int size) {
  auto& response = pending().at(id).second;
  response.body.resize(static_cast<std::size_t>(size));
  return response.body.data();
}

// A failed request's error text was written into the body buffer: copy it out before anything moves.
EMSCRIPTEN_KEEPALIVE void lks_http_done(int id, int status, const char* error) {
  const auto it = pending().find(id);
  if (it == pending().end()) return;
  std::string errorText = error != nullptr ? std::string(error) : std::string();
  auto done = std::move(it->second.first);
  auto response = std::move(it->second.second);
  pending().erase(it);
  response.status = status;
  if (error != nullptr) {
    response.body.clear();
    response.error = std::move(errorText);
  }
  lks::platform::guarded("http", [&] { done(response); });
}

}  // extern "C"

EM_JS(void, lks_http_start, (int id, const char* url), {
  fetch(UTF8ToString(url), {credentials: 'omit'})
      .then(function(response) {
        return response.arrayBuffer().then(function(buffer) {
          var bytes = new Uint8Array(buffer);
          var at = _lks_http_body(id, bytes.length);
          HEAPU8.set(bytes, at);
          _lks_http_done(id, response.status, 0);
        });
      })
      .catch(function(error) {
        var text = String(error && error.message || error);
        var size = lengthBytesUTF8(text) + 1;
        var at = _lks_http_body(id, size);
        stringToUTF8(text, at, size);
        _lks_http_done(id, 0, at);
      });
});

namespace lks::platform {

void httpGet(const std::string& url, HttpCallback done) {
  static int nextId = 1;
  const int id = nextId++;
  pending().emplace(id, std::make_pair(std::move(done), HttpResponse{}));
  lks_http_start(id, url.c_str());
}

}  // namespace lks::platform
