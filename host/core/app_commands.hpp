#pragma once

#include "host/core/commands.hpp"
#include "host/core/settings.hpp"

namespace lks::host {

// The application queries every page may make: `app_info` → {name, version, identifier}.
void registerAppCommands(CommandRegistry& commands, const Settings& settings);

}  // namespace lks::host
