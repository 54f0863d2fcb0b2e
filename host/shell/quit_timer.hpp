#pragma once

#include "host/shell/shell_state.hpp"

namespace lks::host {

// With --quit-after: once the page has loaded, waits that long, writes the --screenshot PNG if one
// was asked for, and ends the event loop. A failed snapshot sets the exit status.
void quitAfterLoad(Shell& shell);

}  // namespace lks::host
