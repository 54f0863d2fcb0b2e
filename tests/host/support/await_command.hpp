#pragma once

#include <nlohmann/json.hpp>

#include "host/core/commands.hpp"

namespace lks::test {

// Dispatches a call from window "main" (or `window`) and runs the GLib main loop until the command
// answers; a command that has not answered after a generous while fails the test with a timeout error.
host::CommandOutcome awaitCommand(const host::CommandRegistry& commands, const std::string& command,
                                  const nlohmann::json& args, const std::string& window = "main");

}  // namespace lks::test
