#pragma once

#include <string>

#include "host/core/commands.hpp"
#include "host/core/resource_table.hpp"
#include "host/core/settings.hpp"

namespace lks::host {

struct ShellOptions {
  Settings settings;
  const ResourceTable* resources = nullptr;
  const CommandRegistry* commands = nullptr;
};

// Opens window "main" on the packaged page and runs the event loop until the window closes (or the
// --quit-after time is up). Returns the process exit status; a shell that cannot start (no display,
// no web engine) is reported on standard error with a non-zero status.
int runShell(const ShellOptions& options);

}  // namespace lks::host
