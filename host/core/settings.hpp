#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace lks::host {

// Run-time settings. Defaults point at the local devserver; environment variables override the
// defaults and command-line flags override both.
struct Settings {
  std::string server = "127.0.0.1:5555";             // game server: host, or host:port
  std::string webHost = "http://127.0.0.1:8080/";    // game's web host, always ends with "/"
  std::string imageHost = "http://127.0.0.1:8080/";  // maker's image host, always ends with "/"
  std::string discordAppId = "1180000000000000001";
  std::string salt = "5f1c0e7a9b3d42c68e0a1f57b2c94d03e6a8b1c27d4f590a3e6b8c1d2f4a7e90";
  std::string appId = "com.zelkworks.larkspur-trek";

  // Test and tooling options, flags only.
  std::string screenshotPath;
  int quitAfterMs = -1;  // -1: run until the window closes
  bool automation = false;
  std::string startPath = "/";  // page first loaded, on the application's own origin
};

// A setting that cannot be used; what() names it and says why.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads environment variables through `getenv` (injected for tests), then flags. Throws SettingsError.
using EnvLookup = const char* (*)(const char*);
Settings loadSettings(const std::vector<std::string>& args, EnvLookup getenv);

// The scheme, host and port of an http(s) URL, as a policy source ("http://127.0.0.1:8080").
std::string originOf(const std::string& url);

std::string usageText();

}  // namespace lks::host
