#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/system/http.hpp"

namespace lks::platform {

// How native builds answer httpGet. By default from responses that tests register (unknown URLs get a
// 404); with useNetwork(true), http:// URLs go to a real server over loopback (the devserver). Answers
// are delivered from a zero-delay timer, as the page delivers them from its event loop.
class NativeHttp {
 public:
  static void serve(const std::string& url, HttpResponse response);
  static void setHandler(std::function<HttpResponse(const std::string& url)> handler);
  static void useNetwork(bool on);
  static const std::vector<std::string>& requests();
  static void reset();
};

}  // namespace lks::platform
