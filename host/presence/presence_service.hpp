#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "host/core/settings.hpp"
#include "host/presence/discord_ipc.hpp"
#include "host/presence/presence.hpp"

namespace lks::host {

// The host's one Discord client, connected on first use and kept until the process ends. A failed
// connection leaves the slot empty, so the next call tries again; a connection that failed later
// stays in the slot and is not replaced.
class PresenceService {
 public:
  PresenceService(std::string discordAppId, EnvLookup getenv)
      : discordAppId_(std::move(discordAppId)), getenv_(getenv) {}

  // Throws CommandError: "discord connect failed: …" or "set activity failed: …".
  void setPresence(const Presence& presence);
  // Withdraws the activity when connected; never fails and never connects.
  void clearPresence();

 private:
  const std::string discordAppId_;
  const EnvLookup getenv_;
  std::mutex mutex_;
  std::unique_ptr<DiscordIpc> client_;
};

}  // namespace lks::host
