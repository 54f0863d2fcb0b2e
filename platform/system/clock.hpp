#pragma once

#include <cstdint>
#include <functional>

namespace lks::platform {

// Wall-clock time in milliseconds. In the page, the high-resolution page clock; natively, the virtual
// clock that tests drive (native/virtual_clock.hpp).
double nowMs();

using TimerId = std::int64_t;

// Runs `action` once after `delayMs`. Returns an id for clearTimer.
TimerId setTimeout(double delayMs, std::function<void()> action);

// Runs `action` every `periodMs` until cleared.
TimerId setInterval(double periodMs, std::function<void()> action);

// Cancels a timer; unknown or finished ids are ignored.
void clearTimer(TimerId id);

}  // namespace lks::platform
