/*
 * In the page, returns the browser's navigator.userAgent text, read again on each call.
 */
#include <emscripten/val.h>

#include "platform/net/user_agent.hpp"

namespace lks::platform {

std::string userAgent() {
  const auto navigator = emscripten::val::global("navigator");
  return navigator["userAgent"].as<std::string>();
}

}  // namespace lks::platform
