/*
 * Sends error messages to a replaceable sink kept in a function-local static, falling back to the
 * browser console under Emscripten or to standard error otherwise.
 */
#include "platform/scene/console.hpp"

#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace lks::scene {
namespace {

std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> current;
  return current;
}

}  // namespace

void consoleError(const std::string& message) {
  // An empty function tests false, so storing one brings the default back.
  if (sink()) {
    sink()(message);
    return;
  }
#ifdef __EMSCRIPTEN__
  emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "%s", message.c_str());
#else
  std::fprintf(stderr, "%s\n", message.c_str());
#endif
}

void setConsoleSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace lks::scene
