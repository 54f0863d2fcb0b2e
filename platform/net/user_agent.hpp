#pragma once

#include <string>

namespace lks::platform {

// How the client names its engine to the game server: the web engine's user-agent text in the page,
// the native client's own name otherwise.
std::string userAgent();

}  // namespace lks::platform
