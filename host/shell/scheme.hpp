#pragma once

#include <string>

#include "host/shell/shell_state.hpp"

namespace lks::host {

// The packaged page is served from memory on its own secure scheme.
void registerPackagedScheme(WebKitWebContext* context, Shell& shell);

// The address of a packaged page ("/index.html") on that scheme.
std::string packagedUri(const std::string& path);

}  // namespace lks::host
