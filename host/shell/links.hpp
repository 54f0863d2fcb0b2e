#pragma once

#include "host/shell/shell_state.hpp"

namespace lks::host {

// Web links the page opens go to the desktop's browser, and the game's window stays where it is.
void openWebLinksInBrowser(Shell& shell);

}  // namespace lks::host
