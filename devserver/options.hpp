#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace lks::devserver {

// What the devserver listens on and serves. Everything listens on 127.0.0.1 only.
struct Options {
  std::uint16_t gamePort = 5555;  // 0 picks a free port (tests)
  std::uint16_t httpPort = 8080;
  std::string contentDir;          // the folder served as ressources/, trad/ and lkstrk/
  std::string accountsFile;        // player accounts; empty: kept in memory only
  std::string salt;                // password salt, the host's setting of the same name
  std::string scriptFile;          // scenario steps run against each client
  std::string logFile;             // message log; empty: standard output
  bool logTimes = false;           // each log line begins with the wall-clock time it was written
  std::uint32_t worldSeed = 1;     // the demo world's random choices (its creatures' walks, its trees)
};

class OptionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Flags override the environment (LKS_SALT) and the defaults. Throws OptionsError.
using EnvLookup = const char* (*)(const char*);
Options parseOptions(const std::vector<std::string>& args, EnvLookup getenv);

std::string usageText();

}  // namespace lks::devserver
