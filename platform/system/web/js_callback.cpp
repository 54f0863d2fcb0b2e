/*
 * Bridges C++ functions to JavaScript. Each JsCallback registers its function under a fresh
 * integer id and holds a JavaScript wrapper that calls lks_js_callback_invoke with that id and its
 * argument. The destructor erases the id, so a wrapper that outlives its object finds nothing and
 * returns.
 */
#include "platform/system/web/js_callback.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <unordered_map>

#include "platform/system/guard.hpp"

using emscripten::val;

namespace {

std::unordered_map<int, std::function<void(val)>>& callbacks() {
  static std::unordered_map<int, std::function<void(val)>> registered;
  return registered;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void lks_js_callback_invoke(int id, emscripten::EM_VAL argument) {
  // Ownership of the argument handle is taken first, so the handle is released even when the id is
  // no longer registered.
  val value = val::take_ownership(argument);
  const auto it = callbacks().find(id);
  if (it == callbacks().end()) return;
  // Copy: the callback may destroy its own JsCallback.
  auto callback = it->second;
  lks::platform::guarded("page callback", [&] { callback(value); });
}

}  // extern "C"

EM_JS(emscripten::EM_VAL, lks_js_callback_new, (int id), {
  return Emval.toHandle(function(argument) { _lks_js_callback_invoke(id, Emval.toHandle(argument)); });
});

namespace lks::platform::web {

namespace {
// Ids count up from 1, so a stale wrapper's id does not name a newer callback.
int registerCallback(std::function<void(val)> callback) {
  static int nextId = 1;
  const int id = nextId++;
  callbacks().emplace(id, std::move(callback));
  return id;
}
}  // namespace

// function_ is built from id_, which works because id_ is declared before function_ in the class.
JsCallback::JsCallback(std::function<void(val)> callback)
    : id_(registerCallback(std::move(callback))), function_(val::take_ownership(lks_js_callback_new(id_))) {}

JsCallback::~JsCallback() { callbacks().erase(id_); }

}  // namespace lks::platform::web
