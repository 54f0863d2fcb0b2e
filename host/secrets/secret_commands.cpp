/*
 * Registers the three asynchronous keyring commands. Each reads its text arguments and passes
 * them, with its Completion, straight to SecretStore, which answers later from a libsecret
 * callback.
 */
#include "host/secrets/secret_commands.hpp"

namespace lks::host {

void registerSecretCommands(CommandRegistry& commands, const SecretStore& secrets) {
  commands.addAsync("secret_get", [&secrets](const CommandArgs& args, Completion done) {
    secrets.lookup(args.text("key"), std::move(done));
  });
  commands.addAsync("secret_store", [&secrets](const CommandArgs& args, Completion done) {
    const auto key = args.text("key");
    const auto value = args.text("value");
    secrets.store(key, value, std::move(done));
  });
  commands.addAsync("secret_delete", [&secrets](const CommandArgs& args, Completion done) {
    secrets.remove(args.text("key"), std::move(done));
  });
}

}  // namespace lks::host
