#pragma once

#include <functional>

#include "host/core/commands.hpp"
#include "host/core/resource_table.hpp"
#include "host/core/settings.hpp"

namespace lks::host {

// Start-up shared by the game host and test hosts: builds the settings from the environment and the
// command line (a bad one → message on standard error, status 101), registers the commands, opens the
// window and runs it. `extraCommands` lets a test host add its own.
int run(int argc, char** argv, const ResourceTable& resources,
        const std::function<void(CommandRegistry&)>& extraCommands = {});

}  // namespace lks::host
