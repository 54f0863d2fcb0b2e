#pragma once

#include "host/shell/shell_state.hpp"

namespace lks::host {

// Lets WebKitGTK's WebDriver drive the window: a session started by the driver gets the
// application's name and the shell's existing view rather than a new one.
void allowAutomation(WebKitWebContext* context, Shell& shell);

}  // namespace lks::host
