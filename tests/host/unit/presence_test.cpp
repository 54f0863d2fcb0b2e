// The presence commands against a fake Discord on a Unix socket found through XDG_RUNTIME_DIR.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "host/presence/presence_commands.hpp"
#include "tests/host/support/fake_discord.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace lks::host {
namespace {

using test::FakeDiscord;

// Passed to PresenceService and expected back unchanged as client_id in the handshake Discord
// receives.
constexpr const char* kAppId = "1180000000000000001";

// The whole environment that fakeGetenv sees; tests assign it instead of touching the process
// environment, so socket lookup only finds folders the test chose.
std::map<std::string, std::string> gEnvironment;
const char* fakeGetenv(const char* name) {
  const auto it = gEnvironment.find(name);
  // Unset names give nullptr, as getenv does; the pointer stays valid only while that map entry is
  // unchanged.
  return it == gEnvironment.end() ? nullptr : it->second.c_str();
}

// json::update replaces top-level keys only, so each case changes just the fields it names and
// keeps the rest of this full argument set.
json presenceArgs(json overrides = json::object()) {
  json args = {{"details", "Dans la forêt"},
               {"state", "Niveau 3"},
               {"largeText", "Larkspur Trek"},
               {"smallText", "Guerrier"},
               {"partyId", "p1"},
               {"partySize", 1},
               {"partyMax", 4},
               {"joinSecret", "j1"}};
  args.update(overrides);
  return args;
}

class PresenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes out of each other's folders, and remove_all
    // clears whatever a crashed earlier run left.
    runtimeDir_ = fs::temp_directory_path() / ("lks-presence-" + std::to_string(::getpid()));
    fs::remove_all(runtimeDir_);
    fs::create_directories(runtimeDir_);
    // Only XDG_RUNTIME_DIR is set, so the host's first socket folder is runtimeDir_.
    gEnvironment = {{"XDG_RUNTIME_DIR", runtimeDir_.string()}};
    // No Discord runs yet; each test decides when startDiscord is called.
    restartHost();
  }
  void TearDown() override {
    // The fake is destroyed while its folder still exists, and before the folder is removed.
    fake_.reset();
    fs::remove_all(runtimeDir_);
    gEnvironment.clear();
  }

  // emplace replaces any fake already running. The index picks the socket slot: the stale-socket
  // test takes slot 0 with a dead file and starts the fake on 1.
  void startDiscord(int index = 0) { fake_.emplace(runtimeDir_, index); }
  // A fresh host process, as far as presence goes: an empty slot.
  void restartHost() {
    // The registry is replaced first because its handlers were registered against the old
    // PresenceService, which the next line destroys.
    commands_ = CommandRegistry();
    presence_ = std::make_unique<PresenceService>(kAppId, fakeGetenv);
    registerPresenceCommands(commands_, *presence_);
  }

  // The command's error text, or "" when it succeeded.
  std::string call(const std::string& command, const json& args = json::object()) {
    try {
      // dispatch takes the whole request as JSON text. These commands return null on success, so
      // any other result fails the test even though "" is still returned.
      const auto result = commands_.dispatch(json{{"command", command}, {"args", args}}.dump());
      EXPECT_TRUE(result.is_null()) << result;
      return "";
    } catch (const CommandError& error) {
      // The tests compare this message word for word.
      return error.what();
    }
  }
  std::string setPresence(const json& overrides = json::object()) {
    return call("set_presence", presenceArgs(overrides));
  }

  fs::path runtimeDir_;
  std::unique_ptr<PresenceService> presence_;
  CommandRegistry commands_;
  // Held in an optional so that a test can stop Discord with reset and start a new one in the same
  // folder.
  std::optional<FakeDiscord> fake_;
};

TEST_F(PresenceTest, SendsTheActivityBuiltFromTheArguments) {
  const json fullAssets = {{"large_image", "game_logo"},
                           {"large_text", "Larkspur Trek"},
                           {"small_image", "204"},
                           {"small_text", "Guerrier"}};
  const json largeOnly = {{"large_image", "game_logo"}, {"large_text", "Larkspur Trek"}};
  struct Case {
    const char* what;
    json overrides;
    json activity;
  };
  // Whitespace-only small text drops small_image as well as small_text. A party is sent only with
  // a non-blank id and a positive partyMax, and secrets only with a non-blank joinSecret. Empty
  // details and state are still sent as "".
  const Case cases[] = {
      {"everything",
       json::object(),
       {{"details", "Dans la forêt"},
        {"state", "Niveau 3"},
        {"assets", fullAssets},
        {"party", {{"id", "p1"}, {"size", {1, 4}}}},
        {"secrets", {{"join", "j1"}}}}},
      {"blank small text, party id, secret",
       {{"smallText", "   "}, {"partyId", " \t"}, {"joinSecret", "  "}},
       {{"details", "Dans la forêt"}, {"state", "Niveau 3"}, {"assets", largeOnly}}},
      {"party without capacity",
       {{"partyMax", 0}, {"joinSecret", ""}},
       {{"details", "Dans la forêt"}, {"state", "Niveau 3"}, {"assets", fullAssets}}},
      {"negative capacity",
       {{"partyMax", -2}, {"joinSecret", ""}},
       {{"details", "Dans la forêt"}, {"state", "Niveau 3"}, {"assets", fullAssets}}},
      {"empty lines are still sent",
       {{"details", ""}, {"state", ""}, {"smallText", ""}, {"partyId", ""}, {"joinSecret", ""}},
       {{"details", ""}, {"state", ""}, {"assets", largeOnly}}},
  };
  // One fake serves every case, so the single connection checked below shows that the five calls
  // shared one connection.
  startDiscord();
  for (const auto& c : cases) {
    EXPECT_EQ(setPresence(c.overrides), "") << c.what;
    // requests() holds everything received so far; back() is the request this case sent.
    const auto requests = fake_->requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back()["args"]["activity"], c.activity) << c.what;
  }

  const auto requests = fake_->requests();
  EXPECT_EQ(fake_->connections(), 1);
  EXPECT_EQ(fake_->handshakes(), (std::vector<json>{{{"v", 1}, {"client_id", kAppId}}}));
  std::set<json> nonces;
  for (const auto& request : requests) {
    EXPECT_EQ(request["cmd"], "SET_ACTIVITY");
    // The host runs inside the test process, so the pid sent is the test's own.
    EXPECT_EQ(request["args"]["pid"], ::getpid());
    nonces.insert(request["nonce"]);
  }
  // A repeated nonce would collapse in the set and make it smaller than the request count.
  EXPECT_EQ(nonces.size(), requests.size()) << "every request carries its own nonce";
}

TEST_F(PresenceTest, ClearBeforeAnySetDoesNothingAndAfterOneSendsNoActivity) {
  startDiscord();
  EXPECT_EQ(call("clear_presence"), "");
  // A clear with nothing set does not even connect.
  EXPECT_EQ(fake_->connections(), 0);

  ASSERT_EQ(setPresence(), "");
  EXPECT_EQ(call("clear_presence"), "");
  const auto last = fake_->requests().back();
  EXPECT_EQ(last["cmd"], "SET_ACTIVITY");
  // After a set, clear sends SET_ACTIVITY with only the pid, no activity key.
  EXPECT_EQ(last["args"], (json{{"pid", ::getpid()}}));
}

TEST_F(PresenceTest, ConnectsOnTheFirstCallAfterDiscordStarts) {
  // The error names the folder searched, which is runtimeDir_ here because only XDG_RUNTIME_DIR is
  // set.
  const std::string notRunning = "discord connect failed: no Discord IPC socket answers in " +
                                 runtimeDir_.string() + " (is Discord running?)";
  EXPECT_EQ(setPresence(), notRunning);
  EXPECT_EQ(setPresence(), notRunning);
  // Clearing succeeds even though no Discord could be reached.
  EXPECT_EQ(call("clear_presence"), "");

  startDiscord();
  EXPECT_EQ(setPresence(), "");
  // The earlier failures left nothing that blocks a later connection and sent no request of their
  // own.
  EXPECT_EQ(fake_->requests().size(), 1u);
}

TEST_F(PresenceTest, FindsDiscordPastAStaleSocketFile) {
  // A socket file left by a Discord that has exited refuses connections.
  {
    const auto stale = runtimeDir_ / "discord-ipc-0";
    // bind creates the socket file; closing it without listen leaves a file that refuses
    // connections.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zero-initialised address and the size minus one keep sun_path terminated even for a long
    // path.
    std::strncpy(address.sun_path, stale.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
  }
  startDiscord(1);
  EXPECT_EQ(setPresence(), "");
  EXPECT_EQ(fake_->connections(), 1);
}

TEST_F(PresenceTest, ASocketThatFailsTheHandshakeIsPassedOverForTheNextOne) {
  for (const auto handshake : {FakeDiscord::Handshake::Refuse, FakeDiscord::Handshake::Garbage}) {
    // A fresh host for each handshake kind, so a connection made in the previous round is not
    // reused.
    restartHost();
    // The impostor takes slot 0, which is tried before the real fake on slot 1; its single
    // connection shows it was tried and passed over.
    FakeDiscord impostor(runtimeDir_, 0);
    impostor.answerHandshake(handshake);
    startDiscord(1);
    EXPECT_EQ(setPresence(), "");
    EXPECT_EQ(impostor.connections(), 1);
    EXPECT_EQ(fake_->requests().size(), 1u) << "the activity went to the application that shook hands";
    fake_.reset();
  }
}

TEST_F(PresenceTest, AFailedConnectionLeavesTheSlotEmpty) {
  struct Case {
    FakeDiscord::Handshake handshake;
    const char* error;
  };
  // Each failed handshake reports "discord connect failed: " and the reason, and leaves the slot
  // empty.
  const Case cases[] = {
      {FakeDiscord::Handshake::Refuse, "discord connect failed: Discord closed the connection: Invalid Client ID"},
      {FakeDiscord::Handshake::Garbage, "discord connect failed: Discord sent a malformed frame"},
  };
  startDiscord();
  for (const auto& c : cases) {
    fake_->answerHandshake(c.handshake);
    EXPECT_EQ(setPresence(), c.error);
  }
  fake_->answerHandshake(FakeDiscord::Handshake::Ready);
  // The same fake, now answering properly, gets a connection on the very next call, which shows no
  // failed connection was kept.
  EXPECT_EQ(setPresence(), "") << "the next call connects again";
  // The failed handshakes sent no activity.
  EXPECT_EQ(fake_->requests().size(), 1u);
}

TEST_F(PresenceTest, ABrokenConnectionStaysInTheSlotAndEveryLaterCallFails) {
  struct Case {
    const char* what;
    std::function<void(std::optional<FakeDiscord>&)> breakIt;
    const char* error;
  };
  // Each case breaks an already working connection: the fake is destroyed, hangs up, or answers
  // with a frame that is not a JSON object.
  const Case cases[] = {
      {"Discord exits", [](auto& fake) { fake.reset(); }, "set activity failed: Discord closed the connection"},
      {"Discord hangs up", [](auto& fake) { fake->answerRequests(FakeDiscord::Answer::HangUp); },
       "set activity failed: Discord closed the connection"},
      {"Discord sends garbage", [](auto& fake) { fake->answerRequests(FakeDiscord::Answer::Garbage); },
       "set activity failed: Discord sent a frame that is not a JSON object"},
  };
  for (const auto& c : cases) {
    restartHost();
    startDiscord();
    ASSERT_EQ(setPresence(), "") << c.what;
    // breakIt gets the optional itself so that the first case can destroy the fake.
    c.breakIt(fake_);
    EXPECT_EQ(setPresence(), c.error) << c.what;

    // A Discord that answers well again is not reconnected to.
    startDiscord();
    // The broken connection stays in the slot, so the same error repeats even with a working
    // Discord in place.
    EXPECT_EQ(setPresence(), c.error) << c.what;
    // clear_presence still reports success over the broken connection, and the new fake sees no
    // connection at all.
    EXPECT_EQ(call("clear_presence"), "") << c.what;
    EXPECT_EQ(fake_->connections(), 0) << c.what;
    fake_.reset();
  }
}

TEST_F(PresenceTest, ARefusedActivityKeepsTheConnection) {
  startDiscord();
  fake_->answerRequests(FakeDiscord::Answer::Error);
  // An error answer from Discord becomes "set activity failed: " followed by Discord's message.
  EXPECT_EQ(setPresence(), "set activity failed: child \"activity\" fails");
  fake_->answerRequests(FakeDiscord::Answer::Echo);
  EXPECT_EQ(setPresence(), "");
  EXPECT_EQ(fake_->connections(), 1);
}

TEST_F(PresenceTest, TextsDiscordWouldRefuseAreRefusedBeforeSending) {
  std::string emoji;
  // Each emoji is four UTF-8 bytes but two UTF-16 units, so 64 of them are exactly 128 units and
  // the 65 in the smallText case make 130, one over the limit.
  for (int i = 0; i < 64; ++i) emoji += "\xF0\x9F\x98\x80";  // 64 × 😀, two UTF-16 units each
  std::string accents;
  // 128 é are 256 bytes but 128 units and pass, so the limit counts UTF-16 units, not bytes.
  for (int i = 0; i < 128; ++i) accents += "\xC3\xA9";  // 128 × é, two UTF-8 bytes each
  struct Case {
    json overrides;
    const char* error;
  };
  const Case cases[] = {
      {{{"details", std::string(129, 'x')}}, "set activity failed: details is longer than 128 characters"},
      {{{"state", std::string(100000, 'x')}}, "set activity failed: state is longer than 128 characters"},
      {{{"smallText", emoji + "\xF0\x9F\x98\x80"}},
       "set activity failed: smallText is longer than 128 characters"},
      {{{"joinSecret", std::string(200, 's')}}, "set activity failed: joinSecret is longer than 128 characters"},
      {{{"details", std::string(128, 'x')}}, ""},
      {{{"details", accents}, {"state", emoji}}, ""},
      {{{"smallText", std::string(300, ' ')}}, ""},  // blank: not sent at all
  };
  startDiscord();
  std::size_t sent = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(setPresence(c.overrides), c.error) << c.overrides.dump().substr(0, 80);
    // Cases that expect no error are the ones that must reach Discord; refused ones must send
    // nothing.
    if (*c.error == '\0') ++sent;
  }
  EXPECT_EQ(fake_->requests().size(), sent);
  // Refusing a text does not cost the connection.
  EXPECT_EQ(fake_->connections(), 1);
}

TEST_F(PresenceTest, ArgumentsAreCheckedBeforeConnecting) {
  startDiscord();
  auto args = presenceArgs();
  args.erase("partyMax");
  // Errors name the command and the argument, and come before any connection is made.
  EXPECT_EQ(call("set_presence", args), "command set_presence: argument \"partyMax\" is missing");
  EXPECT_EQ(setPresence({{"partySize", "1"}}),
            "command set_presence: argument \"partySize\" must be a signed 32-bit integer");
  EXPECT_EQ(fake_->connections(), 0);
}

TEST(DiscordSocketPaths, UseTheFirstTemporaryFolderThatIsSet) {
  struct Case {
    std::map<std::string, std::string> environment;
    const char* first;
  };
  // The folder is the first set variable in the order XDG_RUNTIME_DIR, TMPDIR, TMP, TEMP, then
  // /tmp. An empty value counts as unset, and a trailing slash is dropped, so "/var/tmp/" gives
  // "/var/tmp/discord-ipc-0".
  const Case cases[] = {
      {{{"XDG_RUNTIME_DIR", "/run/user/7"}, {"TMPDIR", "/var/tmp"}}, "/run/user/7/discord-ipc-0"},
      {{{"XDG_RUNTIME_DIR", ""}, {"TMPDIR", "/var/tmp/"}}, "/var/tmp/discord-ipc-0"},
      {{{"TMP", "/t"}, {"TEMP", "/u"}}, "/t/discord-ipc-0"},
      {{{"TEMP", "/u"}}, "/u/discord-ipc-0"},
      {{}, "/tmp/discord-ipc-0"},
  };
  for (const auto& c : cases) {
    gEnvironment = c.environment;
    const auto paths = discordSocketPaths(fakeGetenv);
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front(), c.first);
    const std::string folder = fs::path(c.first).parent_path().string();
    // Every candidate lies under the chosen folder, subfolders included.
    for (const auto& path : paths) EXPECT_TRUE(path.starts_with(folder + "/")) << path;
  }
  gEnvironment = {{"XDG_RUNTIME_DIR", "/run/user/7"}};
  const auto paths = discordSocketPaths(fakeGetenv);
  // The list reaches slot 9 and also covers the two subfolder layouts named here.
  for (const char* expected : {"/run/user/7/discord-ipc-9", "/run/user/7/app/com.discordapp.Discord/discord-ipc-0",
                               "/run/user/7/snap.discord/discord-ipc-9"}) {
    EXPECT_NE(std::find(paths.begin(), paths.end(), expected), paths.end()) << expected;
  }
  // Cleared so that later tests start with no environment.
  gEnvironment.clear();
}

}  // namespace
}  // namespace lks::host
