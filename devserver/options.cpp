/*
 * Turns command-line flags and the LKS_SALT variable into Options and checks them before anything
 * starts. Defaults come first, then the environment, then the flags in order, so a repeated flag
 * keeps its last value. Paths and the salt are validated only after every flag is read. Every
 * failure throws OptionsError with a message naming the flag and the bad value.
 */
#include "devserver/options.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

#include "host/core/settings.hpp"

namespace lks::devserver {
namespace {

std::uint16_t parsePort(const std::string& flag, const std::string& value) {
  unsigned port = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
  // from_chars must use the whole text, so "80x" and "" fail, and so does any value above 65535;
  // zero is allowed.
  if (error != std::errc() || end != value.data() + value.size() || port > 65535) {
    throw OptionsError(flag + " must be a port number from 0 to 65535, got \"" + value + "\"");
  }
  return static_cast<std::uint16_t>(port);
}

void requireFile(const std::string& flag, const std::string& path) {
  // An empty path means the flag was not given, and it passes.
  if (!path.empty() && !std::filesystem::is_regular_file(path)) {
    throw OptionsError(flag + " names no readable file: \"" + path + "\"");
  }
}

// The accounts file is created by the first account, but its folder must be there.
void requireFileOrFolder(const std::string& flag, const std::string& path) {
  if (path.empty()) return;
  const std::filesystem::path file(path);
  // An existing path must be a regular file; a missing one needs an existing parent folder, and a
  // bare name like "accounts.tsv" is checked against ".".
  if (std::filesystem::exists(file) ? !std::filesystem::is_regular_file(file)
                                    : !std::filesystem::is_directory(file.parent_path().empty() ? "." : file.parent_path())) {
    throw OptionsError(flag + " names neither a file nor a place for one: \"" + path + "\"");
  }
}

std::uint32_t parseSeed(const std::string& flag, const std::string& value) {
  std::uint32_t seed = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
  // from_chars into a uint32_t reports anything above 4294967295 as out of range; a leading sign
  // or space also fails.
  if (error != std::errc() || end != value.data() + value.size()) {
    throw OptionsError(flag + " must be a whole number from 0 to 4294967295, got \"" + value + "\"");
  }
  return seed;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args, EnvLookup getenv) {
  Options options;
  options.contentDir = LKS_DEFAULT_CONTENT_DIR;
  // The host and the devserver must agree on the salt, so they share its default and its variable.
  options.salt = host::Settings{}.salt;
  // An empty LKS_SALT counts as unset and keeps the host default.
  if (const char* salt = getenv("LKS_SALT"); salt != nullptr && *salt != '\0') options.salt = salt;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Every flag takes a value, so a flag in last position has none; this also catches a lone
    // unknown flag.
    if (i + 1 >= args.size()) throw OptionsError("unknown flag or missing value: \"" + flag + "\"");
    const std::string& value = args[++i];
    if (flag == "--game-port") {
      options.gamePort = parsePort(flag, value);
    } else if (flag == "--http-port") {
      options.httpPort = parsePort(flag, value);
    } else if (flag == "--content") {
      options.contentDir = value;
    } else if (flag == "--accounts") {
      options.accountsFile = value;
    } else if (flag == "--salt") {
      options.salt = value;
    } else if (flag == "--script") {
      options.scriptFile = value;
    } else if (flag == "--log") {
      options.logFile = value;
    } else if (flag == "--log-times") {
      if (value != "on" && value != "off") throw OptionsError(flag + " must be on or off, got \"" + value + "\"");
      options.logTimes = value == "on";
    } else if (flag == "--seed") {
      options.worldSeed = parseSeed(flag, value);
    } else {
      throw OptionsError("unknown flag: \"" + flag + "\"");
    }
  }

  // The folder is checked whether or not --content was given, so the built-in default must exist
  // as well.
  if (!std::filesystem::is_directory(options.contentDir)) {
    throw OptionsError("--content names no folder: \"" + options.contentDir + "\"");
  }
  requireFileOrFolder("--accounts", options.accountsFile);
  requireFile("--script", options.scriptFile);
  const bool hex = std::all_of(options.salt.begin(), options.salt.end(),
                               [](unsigned char c) { return std::isxdigit(c) != 0; });
  // Whatever its source, the salt must be exactly 64 hexadecimal characters of either case.
  if (options.salt.size() != 64 || !hex) {
    throw OptionsError("the salt (--salt, LKS_SALT) must be 32 bytes written as 64 hexadecimal digits");
  }
  return options;
}

std::string usageText() {
  return "usage: lks-devserver [flags]\n"
         "A local game server (WebSocket) and web host (HTTP) on 127.0.0.1.\n"
         "  --game-port N     WebSocket game server port (default 5555; 0 picks a free one)\n"
         "  --http-port N     web host port (default 8080; 0 picks a free one)\n"
         "  --content DIR     folder served as ressources/, trad/ and lkstrk/ (default: the build's demo content)\n"
         "  --accounts FILE   player accounts, created by the first account (default: kept in memory only)\n"
         "  --salt HEX64      password salt, 64 hex digits (LKS_SALT; default: the host's)\n"
         "  --script FILE     scenario steps run against each client\n"
         "  --log FILE        message log (default: standard output)\n"
         "  --log-times on    each log line begins with \"@\" and the wall-clock time in microseconds since 1970\n"
         "  --seed N          the demo world's random choices: where trees grow, how creatures wander (default 1)\n";
}

}  // namespace lks::devserver
