#pragma once

#include <functional>

namespace lks::platform {

// The page's full-screen state. The host's window follows the page's requests, and a change the
// window manager makes to the window comes back to the page as a change of this state.
bool isFullscreen();
// Asks to enter (on) or leave full screen; `refused` runs when entering is refused.
void requestFullscreen(bool on, std::function<void()> refused);
// `changed` runs with the new state after every change, requested or not; one watcher, a later call
// replaces it, a null one stops watching.
void watchFullscreen(std::function<void(bool on)> changed);

}  // namespace lks::platform
