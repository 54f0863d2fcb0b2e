/*
 * Tests loadSettings, which builds the settings from defaults, environment variables read through
 * the getenv it is given, and command-line flags. Flags override the environment and the
 * environment overrides defaults. An unusable value throws SettingsError whose message names the
 * variable or flag. originOf reduces a URL to its scheme and host, or to "" when it cannot.
 */
#include "host/core/settings.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace lks::host {
namespace {

std::map<std::string, std::string> gEnvironment;
const char* fakeGetenv(const char* name) {
  const auto it = gEnvironment.find(name);
  return it == gEnvironment.end() ? nullptr : it->second.c_str();
}

class SettingsTest : public ::testing::Test {
 protected:
  // Each test fills gEnvironment itself; clearing it keeps one test's values out of the next.
  void TearDown() override { gEnvironment.clear(); }
};

TEST_F(SettingsTest, DefaultsPointAtTheLocalDevserver) {
  const auto s = loadSettings({}, fakeGetenv);
  EXPECT_EQ(s.server, "127.0.0.1:5555");
  EXPECT_EQ(s.webHost, "http://127.0.0.1:8080/");
  EXPECT_EQ(s.imageHost, "http://127.0.0.1:8080/");
  // With no salt given, one of 64 characters is still produced.
  EXPECT_EQ(s.salt.size(), 64u);
  EXPECT_EQ(s.startPath, "/");
  EXPECT_EQ(s.quitAfterMs, -1);
}

TEST_F(SettingsTest, EnvironmentOverridesDefaultsAndFlagsOverrideBoth) {
  gEnvironment = {{"LKS_SERVER", "env.example:7000"}, {"LKS_WEB_HOST", "https://env.example/base"},
                  {"LKS_APP_ID", "org.example.env"}};
  const auto s = loadSettings({"--server", "flag.example", "--screenshot", "shot.png", "--quit-after", "1500"},
                              fakeGetenv);
  EXPECT_EQ(s.server, "flag.example");
  // A trailing slash is added to the web host from the environment.
  EXPECT_EQ(s.webHost, "https://env.example/base/");
  EXPECT_EQ(s.appId, "org.example.env");
  EXPECT_EQ(s.screenshotPath, "shot.png");
  EXPECT_EQ(s.quitAfterMs, 1500);
}

TEST_F(SettingsTest, RefusesUnusableValuesNamingTheSetting) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  // The salt must be 64 hex characters: 63 'a' and a 'g' fail on the last one. A screenshot
  // without --quit-after is refused naming that flag, and --start-path needs a leading slash.
  const Case cases[] = {
      {{"--salt", "abc"}, "LKS_SALT"},
      {{"--salt", std::string(63, 'a') + "g"}, "LKS_SALT"},
      {{"--web-host", "ftp://x/"}, "LKS_WEB_HOST"},
      {{"--web-host", "http://"}, "LKS_WEB_HOST"},
      {{"--image-host", "http://a b/"}, "LKS_IMAGE_HOST"},
      {{"--server", ""}, "LKS_SERVER"},
      {{"--server", "ws://x"}, "LKS_SERVER"},
      {{"--discord-app-id", "12ab"}, "LKS_DISCORD_APP_ID"},
      {{"--app-id", "nodots"}, "LKS_APP_ID"},
      {{"--app-id", "../../etc"}, "LKS_APP_ID"},
      {{"--quit-after", "soon"}, "--quit-after"},
      {{"--screenshot", "x.png"}, "--quit-after"},
      {{"--start-path", "index.html"}, "--start-path"},
      {{"--server"}, "--server needs a value"},
      {{"--frobnicate"}, "unknown option"},
  };
  for (const auto& c : cases) {
    try {
      loadSettings(c.args, fakeGetenv);
      // Reached only when loadSettings accepts the arguments.
      ADD_FAILURE() << "accepted " << c.args[0];
    } catch (const SettingsError& error) {
      EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
    }
  }
}

TEST_F(SettingsTest, OriginsOfUrls) {
  EXPECT_EQ(originOf("http://127.0.0.1:8080/"), "http://127.0.0.1:8080");
  EXPECT_EQ(originOf("https://cdn.example/lkstrk/?x"), "https://cdn.example");
  EXPECT_EQ(originOf("https://a.example"), "https://a.example");
  // A value with more text after the host yields "" rather than part of that text.
  EXPECT_EQ(originOf("https://evil.example; script-src *"), "");
  EXPECT_EQ(originOf("javascript:alert(1)"), "");
}

}  // namespace
}  // namespace lks::host
