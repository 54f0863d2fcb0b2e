#include <map>
#include <utility>

#include "platform/system/clock.hpp"
#include "platform/system/guard.hpp"
#include "platform/system/native/virtual_clock.hpp"

namespace lks::platform {
namespace {

struct Timer {
  double periodMs;  // < 0 for a one-shot timer
  std::function<void()> action;
};

struct ClockState {
  double now = 0;
  TimerId nextId = 1;
  // Ordered by (due time, id): timers due at the same moment fire in the order they were set.
  std::map<std::pair<double, TimerId>, Timer> queue;
};

ClockState& state() {
  static ClockState clock;
  return clock;
}

TimerId schedule(double delayMs, double periodMs, std::function<void()> action) {
  auto& s = state();
  const TimerId id = s.nextId++;
  s.queue.emplace(std::make_pair(s.now + (delayMs > 0 ? delayMs : 0), id), Timer{periodMs, std::move(action)});
  return id;
}

}  // namespace

double nowMs() { return state().now; }

TimerId setTimeout(double delayMs, std::function<void()> action) { return schedule(delayMs, -1, std::move(action)); }

TimerId setInterval(double periodMs, std::function<void()> action) {
  // A zero period would fire forever within one advance; the page clamps it too.
  const double period = periodMs > 1 ? periodMs : 1;
  return schedule(period, period, std::move(action));
}

void clearTimer(TimerId id) {
  auto& queue = state().queue;
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (it->first.second == id) {
      queue.erase(it);
      return;
    }
  }
}

void VirtualClock::advance(double ms) {
  auto& s = state();
  const double target = s.now + (ms > 0 ? ms : 0);
  while (!s.queue.empty() && s.queue.begin()->first.first <= target) {
    auto node = s.queue.extract(s.queue.begin());
    const auto [due, id] = node.key();
    s.now = due;
    Timer& timer = node.mapped();
    if (timer.periodMs >= 0) {
      // Re-arm before running, so the action may clear its own interval.
      s.queue.emplace(std::make_pair(due + timer.periodMs, id), Timer{timer.periodMs, timer.action});
    }
    guarded("timer", timer.action);
  }
  s.now = target;
}

void VirtualClock::reset(double startMs) {
  auto& s = state();
  s.queue.clear();
  s.now = startMs;
}

std::size_t VirtualClock::pendingTimers() { return state().queue.size(); }

}  // namespace lks::platform
