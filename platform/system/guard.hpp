#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/system/console.hpp"

namespace lks::platform {

// Runs a callback that the page, a timer or the event loop calls into C++. No exception may cross
// back into JavaScript, so anything thrown is written to the error console with `where` and dropped.
template <typename Fn>
void guarded(const char* where, Fn&& fn) noexcept {
  try {
    std::forward<Fn>(fn)();
  } catch (const std::exception& error) {
    logError(std::string(where) + ": " + error.what());
  } catch (...) {
    logError(std::string(where) + ": unknown error");
  }
}

}  // namespace lks::platform
