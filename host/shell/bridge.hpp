#pragma once

#include "host/shell/shell_state.hpp"

namespace lks::host {

// The content manager that injects the bridge script at document start and runs the page's command
// calls through the shell's registry, answering each when its command is done.
GObjectPtr<WebKitUserContentManager> createBridge(Shell& shell);

}  // namespace lks::host
