/*
 * Tests parseOptions, which takes the arguments and a getenv-like lookup, so each case supplies
 * its environment as a function instead of reading the process's own. The tests cover the
 * defaults, --salt overriding LKS_SALT, values that must raise OptionsError, and EventLog's timed
 * lines.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>

#include "devserver/event_log.hpp"
#include "devserver/options.hpp"
#include "tests/support/scratch_folder.hpp"

namespace lks::devserver {
namespace {

// An environment with no variables set.
const char* noEnvironment(const char*) { return nullptr; }
// Only LKS_SALT is answered, with a 64-character hex value.
const char* saltInEnvironment(const char* name) {
  return std::strcmp(name, "LKS_SALT") == 0 ? "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff" : nullptr;
}

TEST(Options, DefaultsServeTheDemoContentOnTheClientsPorts) {
  const Options options = parseOptions({}, noEnvironment);
  EXPECT_EQ(options.gamePort, 5555);
  EXPECT_EQ(options.httpPort, 8080);
  EXPECT_EQ(options.contentDir, LKS_CONTENT_DIR);
  EXPECT_EQ(options.salt.size(), 64u);
  EXPECT_EQ(options.worldSeed, 1u);
  // 4294967295 is the largest 32-bit unsigned value and is accepted; one more is rejected in the
  // next test.
  EXPECT_EQ(parseOptions({"--seed", "4294967295"}, noEnvironment).worldSeed, 4294967295u);
  EXPECT_FALSE(options.logTimes);
  EXPECT_TRUE(parseOptions({"--log-times", "on"}, noEnvironment).logTimes);
  EXPECT_FALSE(parseOptions({"--log-times", "off"}, noEnvironment).logTimes);

  const Options fromEnvironment = parseOptions({"--game-port", "0"}, saltInEnvironment);
  EXPECT_EQ(fromEnvironment.gamePort, 0);
  EXPECT_EQ(fromEnvironment.salt.substr(0, 4), "0011");
  const Options flagWins = parseOptions({"--salt", std::string(64, 'f')}, saltInEnvironment);
  EXPECT_EQ(flagWins.salt, std::string(64, 'f'));
}

TEST(Options, RefusesWhatItCannotUse) {
  // Out-of-range or non-numeric ports and seeds, a salt too short or not hex, paths that do not
  // exist or name a folder, an unknown flag, and flags missing their value.
  const std::vector<std::vector<std::string>> bad{
      {"--game-port", "65536"}, {"--http-port", "-1"},   {"--http-port", "80x"},
      {"--salt", "abc"},        {"--salt", std::string(64, 'g')},
      {"--content", "/nonexistent/folder"},              {"--script", "/nonexistent/script.txt"},
      {"--accounts", "/nonexistent/accounts.txt"},       {"--accounts", "/tmp"},
      {"--port", "1"},
      {"--log"},
      {"--seed", "-1"},         {"--seed", "4294967296"}, {"--seed", "7x"},
      {"--log-times", "yes"},   {"--log-times"},
  };
  for (const auto& args : bad) {
    EXPECT_THROW(parseOptions(args, noEnvironment), OptionsError) << args[0];
  }
}

TEST(Options, TimedLogLinesBeginWithTheWallClockInMicroseconds) {
  const lks::test::ScratchFolder folder("lks-log");
  const auto path = (folder.path() / "log.txt").string();
  const auto microseconds = [] {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  const auto before = microseconds();
  {
    // The inner scope destroys the log before the file is opened for reading.
    EventLog log(path, true);
    log.write("client 1 recv (144, 1)");
  }
  const auto after = microseconds();
  std::ifstream file(path);
  char at = 0;
  long long time = 0;
  std::string rest;
  // The char takes the '@', the long long stops at the space after the digits, and getline keeps
  // that space, hence the leading space expected below.
  file >> at >> time;
  std::getline(file, rest);
  EXPECT_EQ(at, '@');
  // The stamp must fall between clock readings taken before the log opened and after it closed.
  EXPECT_GE(time, before);
  EXPECT_LE(time, after);
  EXPECT_EQ(rest, " client 1 recv (144, 1)");
}

}  // namespace
}  // namespace lks::devserver
