#pragma once

#include "host/shell/shell_state.hpp"

namespace lks::host {

// The page's full-screen requests make the window full screen and back, and a change the window
// manager makes on its own (its full-screen key) reaches the page as the page's own change. Without a
// window manager nobody answers a full-screen request, so the window then covers its monitor itself.
void followPageFullscreen(Shell& shell);

}  // namespace lks::host
