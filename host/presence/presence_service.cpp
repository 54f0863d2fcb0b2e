/*
 * Owns the single Discord connection. setPresence connects lazily under the mutex and then sends
 * the activity; clearPresence only uses a connection that already exists.
 */
#include "host/presence/presence_service.hpp"

#include "host/core/commands.hpp"

namespace lks::host {

void PresenceService::setPresence(const Presence& presence) {
  {
    std::lock_guard lock(mutex_);
    if (!client_) {
      try {
        client_ = DiscordIpc::connect(discordAppId_, getenv_);
      } catch (const DiscordError& error) {
        throw CommandError(std::string("discord connect failed: ") + error.what());
      }
    }
  }
  std::lock_guard lock(mutex_);
  try {
    // A too-long text makes activityOf throw a DiscordError too, so that case is also reported as
    // "set activity failed".
    client_->setActivity(activityOf(presence));
  } catch (const DiscordError& error) {
    throw CommandError(std::string("set activity failed: ") + error.what());
  }
}

void PresenceService::clearPresence() {
  std::lock_guard lock(mutex_);
  if (!client_) return;
  try {
    client_->setActivity(nullptr);
  } catch (const DiscordError&) {
    // Clearing is best effort: a Discord that is gone shows nothing anyway.
  }
}

}  // namespace lks::host
