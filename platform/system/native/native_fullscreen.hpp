#pragma once

namespace lks::platform {

// The native stand-in for the page's full screen: requests are granted on the clock's next turn unless refusal is
// switched on, and tests play the window manager's own changes.
struct NativeFullscreen {
  static void refuseRequests(bool refuse);
  // The window manager changed the window: the state changes and the watcher hears of it.
  static void changeByWindowManager(bool on);
  static void reset();
};

}  // namespace lks::platform
