#pragma once

#include <cstddef>

namespace lks::platform {

// The native clock is virtual: time moves only when a test (or tool) says so, and timers fire in due
// order as it moves, so timing behaviour is tested exactly.
class VirtualClock {
 public:
  // Moves time forward by `ms`, firing every timer that falls due, each at its own due time.
  static void advance(double ms);
  // Fires what is due now without moving time (timers set with a zero delay).
  static void runDue() { advance(0); }
  // Back to time 0 with no timers; for the start of a test.
  static void reset(double startMs = 0);
  static std::size_t pendingTimers();
};

}  // namespace lks::platform
