#pragma once

#include <functional>
#include <string>

namespace lks::platform {

struct HttpResponse {
  int status = 0;      // 0 when the request never got an answer
  std::string body;    // the bytes as received
  std::string error;   // why it failed, when it did
  bool ok() const { return status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

// GET `url` (absolute, or relative to the page) and call `done` once, later, from the event loop.
// In the page this goes through the web engine under the page's policy; natively through the
// responses registered with native/fake_http.hpp, or a real loopback client for integration tests.
void httpGet(const std::string& url, HttpCallback done);

}  // namespace lks::platform
