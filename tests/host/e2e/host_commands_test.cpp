// The host's commands through a real window: the page's calls cross the bridge, including answers
// that come back after the message handler has returned.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "host_process.hpp"
#include "tests/host/support/fake_discord.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace lks::test {
namespace {

constexpr int kRunTimeoutMs = 60000;

class HostCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("lks-host-commands-" + std::to_string(::getpid()));
    fs::remove_all(home_);
    fs::create_directories(home_ / "run");
    fs::permissions(home_ / "run", fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(home_); }

  // Runs the test host on `page` (through `wrapper` when given) and returns what it reported as `name`.
  json runPage(std::vector<std::string> argv, const std::string& page, const std::string& name) {
    for (const char* arg : {LKS_TESTBED, "--start-path"}) argv.emplace_back(arg);
    argv.insert(argv.end(), {page, "--quit-after", "30000"});
    const auto run = runProcess(argv,
                                {{"XDG_RUNTIME_DIR", (home_ / "run").string()},
                                 {"XDG_DATA_HOME", (home_ / "data").string()},
                                 {"XDG_CACHE_HOME", (home_ / "cache").string()},
                                 {"LKS_WEB_HOST", "http://127.0.0.1:8080/"}},
                                kRunTimeoutMs);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const auto found = reports(run.out);
    if (!found.contains(name)) ADD_FAILURE() << page << " reported nothing; stderr:\n" << run.err;
    return found.contains(name) ? json::parse(found.at(name)) : json();
  }

  fs::path home_;
};

TEST_F(HostCommandsTest, ThePageSetsThePresenceInDiscord) {
  FakeDiscord discord(home_ / "run");
  const json r = runPage({}, "/presence.html", "presence");
  EXPECT_EQ(r["set"], (json{{"ok", nullptr}}));
  EXPECT_EQ(r["missingArgument"], (json{{"error", "command set_presence: argument \"partyMax\" is missing"}}));
  EXPECT_EQ(r["clear"], (json{{"ok", nullptr}}));

  const auto requests = discord.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0]["args"]["activity"],
            (json{{"details", "Dans la forêt"},
                  {"state", "Niveau 3"},
                  {"assets", {{"large_image", "game_logo"}, {"large_text", "Larkspur Trek"}}},
                  {"party", {{"id", "groupe-7"}, {"size", {1, 4}}}}}));
  EXPECT_FALSE(requests[1]["args"].contains("activity")) << "cleared";
  EXPECT_EQ(discord.handshakes().at(0)["client_id"], "1180000000000000001");
}

TEST_F(HostCommandsTest, ThePageKeepsASecretInTheKeyring) {
  const json r = runPage({LKS_KEYRING_SESSION, "--keyring"}, "/secrets.html", "secrets");
  EXPECT_EQ(r["before"], (json{{"ok", nullptr}}));
  EXPECT_EQ(r["store"], (json{{"ok", nullptr}}));
  EXPECT_EQ(r["readBack"], (json{{"ok", true}}));
  EXPECT_EQ(r["remove"], (json{{"ok", nullptr}}));
  EXPECT_EQ(r["after"], (json{{"ok", nullptr}}));
  EXPECT_EQ(r["refused"], (json{{"error", "HTTP requests are disabled: the game's web host has no domain name"}}));
}

}  // namespace
}  // namespace lks::test
