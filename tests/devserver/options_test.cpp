#include <gtest/gtest.h>

#include <cstring>

#include "devserver/options.hpp"

namespace lks::devserver {
namespace {

const char* noEnvironment(const char*) { return nullptr; }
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
  EXPECT_EQ(parseOptions({"--seed", "4294967295"}, noEnvironment).worldSeed, 4294967295u);

  const Options fromEnvironment = parseOptions({"--game-port", "0"}, saltInEnvironment);
  EXPECT_EQ(fromEnvironment.gamePort, 0);
  EXPECT_EQ(fromEnvironment.salt.substr(0, 4), "0011");
  const Options flagWins = parseOptions({"--salt", std::string(64, 'f')}, saltInEnvironment);
  EXPECT_EQ(flagWins.salt, std::string(64, 'f'));
}

TEST(Options, RefusesWhatItCannotUse) {
  const std::vector<std::vector<std::string>> bad{
      {"--game-port", "65536"}, {"--http-port", "-1"},   {"--http-port", "80x"},
      {"--salt", "abc"},        {"--salt", std::string(64, 'g')},
      {"--content", "/nonexistent/folder"},              {"--script", "/nonexistent/script.txt"},
      {"--accounts", "/nonexistent/accounts.txt"},       {"--accounts", "/tmp"},
      {"--port", "1"},
      {"--log"},
      {"--seed", "-1"},         {"--seed", "4294967296"}, {"--seed", "7x"},
  };
  for (const auto& args : bad) {
    EXPECT_THROW(parseOptions(args, noEnvironment), OptionsError) << args[0];
  }
}

}  // namespace
}  // namespace lks::devserver
