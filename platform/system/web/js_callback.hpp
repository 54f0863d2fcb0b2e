#pragma once

#include <emscripten/val.h>

#include <functional>

namespace lks::platform::web {

// A JavaScript function that calls a C++ callback with its first argument, for event listeners,
// promises and page callbacks. The JavaScript function stays valid while this object lives; calls
// after that are ignored. Exceptions from the callback are caught and logged (see guard.hpp).
class JsCallback {
 public:
  explicit JsCallback(std::function<void(emscripten::val)> callback);
  ~JsCallback();
  JsCallback(const JsCallback&) = delete;
  JsCallback& operator=(const JsCallback&) = delete;

  const emscripten::val& function() const { return function_; }

 private:
  int id_;
  emscripten::val function_;
};

}  // namespace lks::platform::web
