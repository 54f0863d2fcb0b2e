// The secret commands against a real keyring daemon in a private D-Bus session, and against a session
// with no keyring at all. Run through ctest: secrets/keyring-session.sh sets the session up and says
// which of the two it is in LKS_TEST_KEYRING; elsewhere these tests skip, so that they never touch the
// user's own keyring.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/secrets/secret_commands.hpp"
#include "tests/host/support/await_command.hpp"

using nlohmann::json;

namespace lks::host {
namespace {

using test::awaitCommand;

// The identifier the store keeps its secrets under; another identifier sees none of them.
constexpr const char* kAppId = "com.zelkworks.larkspur-trek";

// False when LKS_TEST_KEYRING is unset, so outside the prepared session every test skips.
bool sessionIs(const char* kind) {
  const char* keyring = std::getenv("LKS_TEST_KEYRING");
  return keyring != nullptr && std::string(keyring) == kind;
}

class SecretCommands : public ::testing::Test {
 protected:
  // Registration happens in the constructor, so every test starts with its own store and registry.
  SecretCommands() : secrets_(kAppId) { registerSecretCommands(commands_, secrets_); }

  CommandOutcome call(const std::string& command, const json& args) {
    return awaitCommand(commands_, command, args);
  }

  SecretStore secrets_;
  CommandRegistry commands_;
};

class SecretStoreWithKeyring : public SecretCommands {
 protected:
  void SetUp() override {
    if (!sessionIs("unlocked")) GTEST_SKIP() << "needs the private keyring session of secrets/keyring-session.sh";
  }
  // The tests share one keyring: each leaves it empty.
  void TearDown() override {
    // gtest runs TearDown even after a skip in SetUp, so the check is repeated here. Deleting a
    // key that is absent is no failure, so both keys can always be deleted.
    if (!sessionIs("unlocked")) return;
    for (const char* key : {"mdp", "other"}) EXPECT_FALSE(call("secret_delete", {{"key", key}}).error);
  }
};

class SecretStoreWithoutKeyring : public SecretCommands {
 protected:
  void SetUp() override {
    if (!sessionIs("none")) GTEST_SKIP() << "needs the keyring-less session of secrets/keyring-session.sh";
  }
};

// An expected message compared with "(no error)" fails readably when the call succeeded instead.
std::string errorOf(const CommandOutcome& outcome) { return outcome.error.value_or("(no error)"); }

TEST_F(SecretStoreWithKeyring, StoresReadsReplacesAndDeletesASecret) {
  const std::string secret = "pässwörd with spaces ✓";
  struct Step {
    const char* command;
    json args;
    json result;
  };
  // A get before any store is null, a second store replaces the first, "other" is kept apart from
  // "mdp", and a get after delete is null again.
  const Step steps[] = {
      {"secret_get", {{"key", "mdp"}}, nullptr},
      {"secret_store", {{"key", "mdp"}, {"value", "first"}}, nullptr},
      {"secret_store", {{"key", "mdp"}, {"value", secret}}, nullptr},
      {"secret_store", {{"key", "other"}, {"value", "kept apart"}}, nullptr},
      {"secret_get", {{"key", "mdp"}}, secret},
      {"secret_delete", {{"key", "mdp"}}, nullptr},
      {"secret_get", {{"key", "mdp"}}, nullptr},
      {"secret_delete", {{"key", "mdp"}}, nullptr},  // nothing left to delete is no failure
      {"secret_get", {{"key", "other"}}, "kept apart"},
  };
  for (const auto& step : steps) {
    const auto outcome = call(step.command, step.args);
    // gtest evaluates the streamed message only when the assertion fails, so *outcome.error is
    // read only when an error exists.
    EXPECT_FALSE(outcome.error) << step.command << ": " << *outcome.error;
    EXPECT_EQ(outcome.result, step.result) << step.command << " " << step.args.dump();
  }
}

TEST_F(SecretStoreWithKeyring, SecretsBelongToTheApplicationIdentifier) {
  ASSERT_FALSE(call("secret_store", {{"key", "mdp"}, {"value", "ours"}}).error);
  // A second store with its own registry asks for the same key under another identifier.
  SecretStore otherStore("org.example.other-game");
  CommandRegistry other;
  registerSecretCommands(other, otherStore);
  EXPECT_EQ(awaitCommand(other, "secret_get", {{"key", "mdp"}}).result, nullptr);
  EXPECT_EQ(call("secret_get", {{"key", "mdp"}}).result, "ours");
}

TEST_F(SecretStoreWithKeyring, TheSecretIsWrittenNowhereInTheClear) {
  const std::string secret = "plain-text-canary-7f3a";
  ASSERT_FALSE(call("secret_store", {{"key", "mdp"}, {"value", secret}}).error);
  const char* home = std::getenv("HOME");
  ASSERT_NE(home, nullptr);
  int files = 0;
  // Every regular file under HOME is read whole and searched for the secret value.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content.find(secret), std::string::npos) << entry.path();
  }
  // At least one file must exist, so an empty HOME cannot pass by finding nothing.
  EXPECT_GT(files, 0) << "the keyring keeps its file under the test's home";
}

TEST_F(SecretStoreWithKeyring, MissingArgumentsAreRefusedByName) {
  EXPECT_EQ(errorOf(call("secret_store", {{"key", "mdp"}})),
            "command secret_store: argument \"value\" is missing");
  EXPECT_EQ(errorOf(call("secret_get", json::object())), "command secret_get: argument \"key\" is missing");
  EXPECT_EQ(errorOf(call("secret_delete", {{"key", 3}})),
            "command secret_delete: argument \"key\" must be a text");
  // The store refused for its missing value left nothing under "mdp".
  EXPECT_EQ(call("secret_get", {{"key", "mdp"}}).result, nullptr) << "a refused store stores nothing";
}

TEST_F(SecretStoreWithoutKeyring, EveryCommandFailsWithAClearError) {
  const std::pair<const char*, json> calls[] = {
      {"secret_get", {{"key", "mdp"}}},
      {"secret_store", {{"key", "mdp"}, {"value", "never kept"}}},
      {"secret_delete", {{"key", "mdp"}}},
  };
  for (const auto& [command, args] : calls) {
    const auto error = errorOf(call(command, args));
    // Without a keyring, every command fails with this prefix, and the value given to store must
    // not appear in the message.
    EXPECT_TRUE(error.starts_with("secret store unavailable: ")) << command << ": " << error;
    EXPECT_EQ(error.find("never kept"), std::string::npos) << "the error shows no secret";
  }
}

}  // namespace
}  // namespace lks::host
