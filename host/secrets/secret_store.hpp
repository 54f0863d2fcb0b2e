#pragma once

#include <libsecret/secret.h>

#include <string>

#include "host/core/commands.hpp"

namespace lks::host {

// Secrets the page asks the host to keep (the remembered password), each under a key, in the
// desktop's keyring service through libsecret, in a schema named after the application identifier.
// Secrets go nowhere else: with no keyring service the calls fail and nothing is remembered.
// Every call answers later, from the event loop, because the keyring may have to ask the player to
// unlock it.
class SecretStore {
 public:
  explicit SecretStore(const std::string& appId);
  SecretStore(const SecretStore&) = delete;
  SecretStore& operator=(const SecretStore&) = delete;
  ~SecretStore();

  // Answers the secret's text, or null when none is kept under `key`.
  void lookup(const std::string& key, Completion done) const;
  // Answers null once the keyring holds `secret` under `key`, replacing any earlier one.
  void store(const std::string& key, const std::string& secret, Completion done) const;
  // Answers null once nothing is kept under `key` (also when nothing was).
  void remove(const std::string& key, Completion done) const;

 private:
  SecretSchema* schema_;
};

}  // namespace lks::host
