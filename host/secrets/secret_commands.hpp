#pragma once

#include "host/core/commands.hpp"
#include "host/secrets/secret_store.hpp"

namespace lks::host {

// `secret_get` (key) → the text or null, `secret_store` (key, value) → null, `secret_delete` (key) →
// null; all fail with "secret store unavailable: …" when no keyring service answers.
void registerSecretCommands(CommandRegistry& commands, const SecretStore& secrets);

}  // namespace lks::host
