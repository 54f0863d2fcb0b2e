/*
 * Turns the command line into a running shell. A lone --help or -h prints the usage text;
 * otherwise the settings come from the arguments and the environment, and a SettingsError ends the
 * run with status 101. The services and the registry are built on this stack and their commands
 * registered before runShell borrows pointers to them.
 */
#include "host/shell/startup.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/core/app_commands.hpp"
#include "host/http/http_commands.hpp"
#include "host/presence/presence_commands.hpp"
#include "host/secrets/secret_commands.hpp"
#include "host/shell/shell.hpp"

namespace lks::host {

namespace {
constexpr int kBadConfigurationStatus = 101;
}

int run(int argc, char** argv, const ResourceTable& resources,
        const std::function<void(CommandRegistry&)>& extraCommands) {
  // argv[0] is left out, and help needs exactly one argument, so --help with anything else goes to
  // loadSettings.
  std::vector<std::string> args(argv + 1, argv + argc);
  ShellOptions options;
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(usageText().c_str(), stdout);
    return 0;
  }
  const EnvLookup environment = [](const char* name) -> const char* { return std::getenv(name); };
  try {
    options.settings = loadSettings(args, environment);
  } catch (const SettingsError& error) {
    std::fprintf(stderr, "larkspur-trek: %s\n", error.what());
    return kBadConfigurationStatus;
  }
  // The commands' services outlive the registry whose handlers refer to them.
  PresenceService presence(options.settings.discordAppId, environment);
  const SecretStore secrets(options.settings.appId);
  HttpClient http{HttpPolicy(options.settings.webHost)};
  CommandRegistry commands;
  registerAppCommands(commands, options.settings);
  registerPresenceCommands(commands, presence);
  registerSecretCommands(commands, secrets);
  registerHttpCommands(commands, http);
  // A test host's own commands are added last.
  if (extraCommands) extraCommands(commands);
  options.resources = &resources;
  options.commands = &commands;
  return runShell(options);
}

}  // namespace lks::host
