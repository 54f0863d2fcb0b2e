// The host's commands through a real window: the page's calls cross the bridge, including answers
// that come back after the message handler has returned.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/host/support/fake_discord.hpp"
#include "tests/support/host_process.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace lks::test {
namespace {

using HostCommandsTest = HostRunTest;

// FakeDiscord is created under the test home's run folder before the page opens, so it records
// every request and handshake the host sends while the page runs.
TEST_F(HostCommandsTest, ThePageSetsThePresenceInDiscord) {
  FakeDiscord discord(home_ / "run");
  // Each key of the reported object holds the bridge's answer to one call: {"ok": value} on
  // success, or {"error": text} naming the command and the argument at fault.
  const json r = runPage("/presence.html", "presence");
  EXPECT_EQ(r["set"], (json{{"ok", nullptr}}));
  EXPECT_EQ(r["missingArgument"], (json{{"error", "command set_presence: argument \"partyMax\" is missing"}}));
  EXPECT_EQ(r["clear"], (json{{"ok", nullptr}}));

  // Only two requests arrive because the call missing "partyMax" is refused before anything is
  // sent, which leaves just the set and the clear.
  const auto requests = discord.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0]["args"]["activity"],
            (json{{"details", "Dans la forêt"},
                  {"state", "Niveau 3"},
                  {"assets", {{"large_image", "game_logo"}, {"large_text", "Larkspur Trek"}}},
                  {"party", {{"id", "groupe-7"}, {"size", {1, 4}}}}}));
  // A clear is sent as a request whose args carry no activity at all.
  EXPECT_FALSE(requests[1]["args"].contains("activity")) << "cleared";
  // The first handshake carries the client id that the host announces before any request.
  EXPECT_EQ(discord.handshakes().at(0)["client_id"], "1180000000000000001");
}

// The game's own page publishes its first presence as it boots, whether or not a server answers.
TEST_F(HostCommandsTest, TheGamePageSetsItsFirstPresence) {
  FakeDiscord discord(home_ / "run");
  // The game host runs on its own for 5000 ms and quits, so exit status 0 shows that it booted and
  // closed normally.
  const auto run = runProcess({LKS_HOST, "--quit-after", "5000"}, env_, kHostRunTimeoutMs);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const auto requests = discord.requests();
  ASSERT_FALSE(requests.empty()) << run.err;
  // The login-screen presence carries no party, unlike the one the test page sets.
  EXPECT_EQ(requests[0]["args"]["activity"],
            (json{{"details", "In Login Screen"},
                  {"state", "Version: 1.2.1"},
                  {"assets", {{"large_image", "game_logo"}, {"large_text", "Larkspur Trek"}}}}));
}

TEST_F(HostCommandsTest, ThePageKeepsASecretInTheKeyring) {
  // The host runs behind the LKS_KEYRING_SESSION wrapper given "--keyring", so the secret lands in
  // a keyring session of the test's own.
  const json r = runPage("/secrets.html", "secrets", {LKS_KEYRING_SESSION, "--keyring"});
  // Reading before storing gives null, reading back after the store gives true, and reading after
  // removal gives null again.
  EXPECT_EQ(r["before"], (json{{"ok", nullptr}}));
  EXPECT_EQ(r["store"], (json{{"ok", nullptr}}));
  EXPECT_EQ(r["readBack"], (json{{"ok", true}}));
  EXPECT_EQ(r["remove"], (json{{"ok", nullptr}}));
  EXPECT_EQ(r["after"], (json{{"ok", nullptr}}));
  EXPECT_EQ(r["refused"], (json{{"error", "HTTP requests are disabled: the game's web host has no domain name"}}));
}

}  // namespace
}  // namespace lks::test
