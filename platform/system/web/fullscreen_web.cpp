// The document's Fullscreen interface; the host turns its requests into the window's full screen.
#include <emscripten/val.h>

#include <memory>
#include <utility>

#include "platform/system/fullscreen.hpp"
#include "platform/system/web/js_callback.hpp"

using emscripten::val;

namespace lks::platform {
namespace {

// Holds the change watcher and the JavaScript listener that calls it; the listener is kept so it
// can be unregistered when the watcher is replaced.
struct Ecoute {
  std::function<void(bool)> changed;
  std::unique_ptr<web::JsCallback> listener;
};

Ecoute& ecoute() {
  static Ecoute e;
  return e;
}

// The refusal callback of the latest request to enter; a newer request replaces it.
std::unique_ptr<web::JsCallback>& refusEnCours() {
  static std::unique_ptr<web::JsCallback> refus;
  return refus;
}

}  // namespace

bool isFullscreen() {
  const val element = val::global("document")["fullscreenElement"];
  // Both null and undefined count as not full screen.
  return !element.isNull() && !element.isUndefined();
}

void requestFullscreen(bool on, std::function<void()> refused) {
  const val document = val::global("document");
  if (!on) {
    // Leaving is skipped when not in full screen, and leaving never uses the refusal callback.
    if (isFullscreen()) document.call<val>("exitFullscreen");
    return;
  }
  val promesse = document["documentElement"].call<val>("requestFullscreen");
  // Assigning here destroys the previous request's JsCallback, so a rejection of that older
  // promise is then ignored.
  refusEnCours() = std::make_unique<web::JsCallback>([refused = std::move(refused)](val) {
    if (refused) refused();
  });
  promesse.call<val>("catch", refusEnCours()->function());
}

void watchFullscreen(std::function<void(bool on)> changed) {
  const val document = val::global("document");
  auto& e = ecoute();
  // The old listener is unregistered before it is destroyed, so the page does not keep calling a
  // dead function.
  if (e.listener) document.call<void>("removeEventListener", std::string("fullscreenchange"), e.listener->function());
  e.listener.reset();
  e.changed = std::move(changed);
  // An empty watcher leaves no listener installed.
  if (!e.changed) return;
  e.listener = std::make_unique<web::JsCallback>([](val) {
    if (auto changed = ecoute().changed) changed(isFullscreen());
  });
  document.call<void>("addEventListener", std::string("fullscreenchange"), e.listener->function());
}

}  // namespace lks::platform
