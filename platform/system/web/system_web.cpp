// The page's clock, timers, local storage, console and address.
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <memory>
#include <unordered_map>

#include "platform/system/clock.hpp"
#include "platform/system/console.hpp"
#include "platform/system/guard.hpp"
#include "platform/system/page.hpp"
#include "platform/system/query_string.hpp"
#include "platform/system/storage.hpp"

using emscripten::val;

namespace lks::platform {
namespace {

// One page timer: the id the page returned, needed to clear it, whether it repeats, and its
// action.
struct Timer {
  long pageId = 0;
  bool repeating = false;
  std::function<void()> action;
};

// Only the TimerId travels to the page as callback data, so a timer fired after removal is looked
// up, not found, and skipped.
std::unordered_map<TimerId, std::unique_ptr<Timer>>& timers() {
  static std::unordered_map<TimerId, std::unique_ptr<Timer>> active;
  return active;
}

void fire(void* data) {
  const auto id = static_cast<TimerId>(reinterpret_cast<std::intptr_t>(data));
  const auto it = timers().find(id);
  if (it == timers().end()) return;
  auto action = it->second->action;  // the action may clear its own timer
  // A one-shot timer is removed before its action runs, because the page will not fire it again. A
  // repeating timer stays until clearTimer.
  if (!it->second->repeating) timers().erase(it);
  guarded("timer", action);
}

TimerId schedule(double ms, bool repeating, std::function<void()> action) {
  static TimerId nextId = 1;
  const TimerId id = nextId++;
  // pageId is filled in after the page call, and the timer is inserted afterwards; the page only
  // fires on a later turn, so fire still finds it.
  auto timer = std::make_unique<Timer>(Timer{0, repeating, std::move(action)});
  void* data = reinterpret_cast<void*>(static_cast<std::intptr_t>(id));
  timer->pageId = repeating ? emscripten_set_interval(fire, ms, data) : emscripten_set_timeout(fire, ms, data);
  timers().emplace(id, std::move(timer));
  return id;
}

val localStorage() { return val::global("localStorage"); }

}  // namespace

// Wall-clock milliseconds since the epoch, so time moves on its own here.
double nowMs() { return emscripten_date_now(); }

TimerId setTimeout(double delayMs, std::function<void()> action) { return schedule(delayMs, false, std::move(action)); }
TimerId setInterval(double periodMs, std::function<void()> action) { return schedule(periodMs, true, std::move(action)); }

void clearTimer(TimerId id) {
  const auto it = timers().find(id);
  if (it == timers().end()) return;
  // The page id came from either an interval or a timeout, so the matching clear call must be
  // used. Unknown ids and one-shot timers that have already fired do nothing.
  if (it->second->repeating) {
    emscripten_clear_interval(it->second->pageId);
  } else {
    emscripten_clear_timeout(it->second->pageId);
  }
  timers().erase(it);
}

std::optional<std::string> storageGet(std::string_view key) {
  const val value = localStorage().call<val>("getItem", std::string(key));
  // getItem gives null for a missing key, which becomes nothing.
  if (value.isNull() || value.isUndefined()) return std::nullopt;
  return value.as<std::string>();
}

void storageSet(std::string_view key, std::string_view value) {
  localStorage().call<void>("setItem", std::string(key), std::string(value));
}

void storageRemove(std::string_view key) { localStorage().call<void>("removeItem", std::string(key)); }

void storageClear() { localStorage().call<void>("clear"); }

void logInfo(std::string_view text) { val::global("console").call<void>("log", std::string(text)); }
void logError(std::string_view text) { val::global("console").call<void>("error", std::string(text)); }

void reloadPage() { val::global("location").call<void>("reload"); }

void markTimeline(std::string_view name) { val::global("performance").call<void>("mark", std::string(name)); }

std::optional<std::string> pageQuery(std::string_view name) {
  return queryValue(val::global("location")["search"].as<std::string>(), name);
}

WindowSize windowInnerSize() {
  const val window = val::global("window");
  const val document = val::global("document");
  const auto sizeOf = [](const val& object, const char* w, const char* h) {
    if (object.isNull() || object.isUndefined()) return WindowSize{};
    // A side that is not a number reads as 0, so that candidate is passed over.
    return WindowSize{object[w].isNumber() ? object[w].as<int>() : 0, object[h].isNumber() ? object[h].as<int>() : 0};
  };
  for (const auto& size : {sizeOf(window, "innerWidth", "innerHeight"),
                           sizeOf(document["documentElement"], "clientWidth", "clientHeight"),
                           sizeOf(document["body"], "clientWidth", "clientHeight")}) {
    // Example: a window reporting 0 × 0 with a root element of 1280 × 720 returns 1280 × 720; a
    // size with only one positive side is skipped.
    if (size.width > 0 && size.height > 0) return size;
  }
  return {1600, 900};
}

}  // namespace lks::platform
