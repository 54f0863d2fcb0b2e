#pragma once

#include <string>

namespace lks::platform {

// What the host tells the page: the game server ("host" or "host:port"), the game's web host and the
// image host (base URLs ending in "/"), the password salt (64 hex digits) and the host's version.
struct HostSettings {
  std::string server;
  std::string webHost;
  std::string imageHost;
  std::string salt;
  std::string version;
};

// In the page, read once from the host bridge (`lksHost.settings`); without a host (the page opened on
// its own), the page's own origin stands in for the web and image hosts and its host name for the
// server. Natively, whatever NativeHostSettings::set gave (empty by default).
const HostSettings& hostSettings();

}  // namespace lks::platform
