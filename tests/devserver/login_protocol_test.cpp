// Logging in, account creation and chat, handler by handler, with clients that have no socket.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "devserver/players/account_store.hpp"
#include "devserver/players/chat_protocol.hpp"
#include "devserver/players/lobby.hpp"
#include "devserver/players/login_protocol.hpp"
#include "tests/devserver/recording_client.hpp"
#include "tests/support/scratch_folder.hpp"

namespace lks::devserver {
namespace {

using test::RecordingClient;

// A 44-character hash as the client sends it.
const std::string kHash = "D07LsJ42stfi4DwTf1UYF4W9tRU98Z/v9Zc9zXQVAfE=";
// Used both as a wrong password for Zoe and as Modo's own password.
const std::string kOtherHash = "5JHwt5BViZZf8w/mZ8O1PjNT1zFZfH5emjNTIQlr/fM=";

// Builds the recorded text of a successful login answer. The id appears twice, and `rights` is
// spliced in as given, e.g. "u8 2, u8 5, u8 10" for the account given "5,10" in the file below.
std::string loginResult(int id, const std::string& name, bool guest, const std::string& rights = "u8 0") {
  return "send (26, 2) i32 " + std::to_string(id) + ", str \"" + name + "\", i32 0, u8 0, i32 " + std::to_string(id) +
         ", bool " + (guest ? "true" : "false") + ", " + rights + ", bool false, u16 200";
}

// A failure answer carries its code and a suggestion string that is empty unless names are
// proposed.
std::string failure(int code, const std::string& suggestion = "") {
  return "send (26, 12) u8 " + std::to_string(code) + ", str \"" + suggestion + "\", str \"\"";
}

// `type` picks the login kind; 4 is used below for a ticket login that must fail with 9.
std::string loginMessage(const std::string& name, const std::string& hash, int type = 0) {
  return "(26, 8) str \"" + name + "\", str \"" + hash + "\", str \"-\", str \"\", i32 0, u8 " + std::to_string(type) +
         ", str \"\"";
}

std::string creationMessage(const std::string& name, const std::string& hash) {
  return "(26, 7) str \"" + name + "\", str \"" + hash + "\", str \"zoe@example.org\", str \"empty\", str \"\", str \"\"";
}

// The devserver's player side over an accounts file; `restart` builds it again from the file.
class LoginProtocolTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: accounts first, then the lobby that is given them,
  // then the dispatcher. Handlers are registered only once all three exist.
  struct Server {
    explicit Server(const std::filesystem::path& file) : accounts(file.string()) {
      registerLoginProtocol(dispatcher, lobby);
      registerChatProtocol(dispatcher, lobby);
    }
    AccountStore accounts;
    Lobby lobby{accounts};
    Dispatcher dispatcher;
  };

  // Clients go first so none outlives the lobby it joined. The rebuilt server loads the same
  // accounts file, which is what restart tests.
  void restart() {
    clients.clear();
    server.reset();
    server = std::make_unique<Server>(file);
  }

  RecordingClient& connect() {
    // Connections are numbered from 1 in order. unique_ptr keeps each RecordingClient at a fixed
    // address while the vector grows, so returned references stay valid.
    clients.push_back(std::make_unique<RecordingClient>(static_cast<int>(clients.size()) + 1));
    server->lobby.join(*clients.back());
    return *clients.back();
  }

  // The client's last event after the message is handled.
  std::string call(RecordingClient& client, const std::string& text) {
    const Message message = parseMessage(text);
    // Calls the registered handler straight from its high and low code, with no socket or frame in
    // between.
    server->dispatcher.find(message.high, message.low)->handler(message, client);
    // "(nothing)" stands in when the handler recorded no event at all.
    return client.events.empty() ? "(nothing)" : client.events.back();
  }

  void createAccount(RecordingClient& client, const std::string& name, const std::string& hash) {
    // A captcha is asked for first; without it, creation answers failure 7.
    call(client, "(26, 20)");
    call(client, creationMessage(name, hash));
  }

  // Declaration order matters: file is derived from folder, and server is built from file.
  lks::test::ScratchFolder folder{"lks-devserver"};
  std::filesystem::path file = folder.path() / "accounts.txt";
  std::unique_ptr<Server> server = std::make_unique<Server>(file);
  std::vector<std::unique_ptr<RecordingClient>> clients;
};

// Zoe stays logged in on her own connection, so logging in as her elsewhere fails with 1.
TEST_F(LoginProtocolTest, EachFailureCodeHasAWayToBeAsked) {
  RecordingClient& zoe = connect();
  createAccount(zoe, "Zoe", kHash);
  ASSERT_EQ(zoe.events.back(), loginResult(1, "Zoe", false));
  RecordingClient& other = connect();

  struct Case {
    const char* name;
    std::string message;
    std::string answer;
  };
  const Case cases[] = {
      {"account logged in elsewhere", loginMessage("Zoe", kHash), failure(1)},
      {"wrong password", loginMessage("Zoe", kOtherHash), failure(2)},
      {"no password", loginMessage("Zoe", ""), failure(2)},
      {"unknown name", loginMessage("Nobody", kHash), failure(2)},
      {"creation with a name in use", creationMessage("Zoe", kHash), failure(3)},
      {"creation with the guest name", creationMessage("Souris", kHash), failure(3)},
      {"creation with a space in the name", creationMessage("Zoe B", kHash), failure(4)},
      {"creation with a name too short", creationMessage("Zo", kHash), failure(4)},
      {"creation with a name too long", creationMessage(std::string(21, 'z'), kHash), failure(4)},
      {"creation with no password", creationMessage("Yann", ""), failure(2)},
      {"login through Steam", loginMessage("Zoe", "ticket", 4), failure(9)},
      {"asked by name at login", loginMessage("erreur-5", kHash), failure(5)},
      {"asked by name at creation", creationMessage("erreur-14", kHash), failure(14)},
      {"two suggested names", loginMessage("erreur-11", ""), failure(11, "Zoe1¤Zoe2")},
  };
  // One captcha request before all cases lets creation attempts reach their name and password
  // checks rather than stopping at failure 7.
  call(other, "(26, 20)");
  for (const auto& c : cases) EXPECT_EQ(call(other, c.message), c.answer) << c.name;
  // No failed attempt may leave `other` logged in.
  EXPECT_FALSE(other.player);
}

TEST_F(LoginProtocolTest, CreationWaitsForACaptchaAndLogsIn) {
  RecordingClient& client = connect();
  EXPECT_EQ(call(client, creationMessage("Zoe", kHash)), failure(7));
  // Only the fixed start of the captcha answer is compared.
  EXPECT_EQ(call(client, "(26, 20)").substr(0, 50), "send (26, 20) zlib { u16 60, u16 20, u16 1200, i32");
  EXPECT_EQ(call(client, creationMessage("Zoe", kHash)), loginResult(1, "Zoe", false));
  // Each captcha serves one creation.
  EXPECT_EQ(call(client, creationMessage("Yann", kHash)), failure(7));
}

TEST_F(LoginProtocolTest, LoginsOfAccountsAndGuests) {
  RecordingClient& first = connect();
  createAccount(first, "Zoe", kHash);
  // Leaving the lobby releases the account so the next connection can log in as Zoe.
  server->lobby.leave(first);  // the account is free again once its connection ends

  RecordingClient& second = connect();
  EXPECT_EQ(call(second, loginMessage("Zoe", kHash)), loginResult(1, "Zoe", false));
  EXPECT_EQ(call(second, loginMessage("Zoe", kHash)), loginResult(1, "Zoe", false)) << "again on the same connection";

  RecordingClient& guest = connect();
  guest.language = "fr";
  // With language "fr" the community byte is 1. Guest ids here are 1000000 plus the connection
  // number: 1000003 for the third connection, 1000004 for the fourth.
  EXPECT_EQ(call(guest, loginMessage("Souris", "")),
            "send (26, 2) i32 1000003, str \"Souris\", i32 0, u8 1, i32 1000003, bool true, u8 0, bool false, u16 200");
  RecordingClient& guest2 = connect();
  EXPECT_EQ(call(guest2, loginMessage("Souris", "")), loginResult(1000004, "Souris", true)) << "guests may share the name";
}

TEST_F(LoginProtocolTest, ChatLinesReachEveryoneWithTheAuthorsCommunity) {
  RecordingClient& zoe = connect();
  zoe.language = "fr";
  createAccount(zoe, "Zoe", kHash);
  RecordingClient& guest = connect();
  // Never logs in, yet must still receive the broadcast.
  RecordingClient& silent = connect();  // not logged in: still hears the chat
  call(guest, loginMessage("Souris", ""));

  // Only '<' is escaped to "&lt;"; '>' and '&' reach the listeners unchanged.
  call(zoe, "(6, 6) str \"a <b> & c\"");
  const std::string line = "send (6, 6) i32 1, str \"Zoe\", u8 1, str \"a &lt;b> & c\"";
  for (const RecordingClient* client : {&zoe, &guest, &silent}) EXPECT_EQ(client->events.back(), line);

  // A dropped line is recorded as a reason string and reaches no other client; Zoe's last event is
  // unchanged.
  EXPECT_EQ(call(silent, "(6, 6) str \"hello\""), "a chat line before logging in: dropped");
  EXPECT_EQ(zoe.events.back(), line);
  EXPECT_EQ(call(guest, "(6, 10) u8 1, str \"staff only\""), "a staff line from a player without a staff right: dropped");
  // Answered to its sender with (5, 21), echoing the same "*fr" text.
  EXPECT_EQ(call(zoe, "(5, 38) u8 100, str \"*fr\", bool false"), "send (5, 21) bool false, str \"*fr\"");
}

TEST_F(LoginProtocolTest, AWorldCommandAnswersItsPlayerAloneAndIsNoChat) {
  RecordingClient& zoe = connect();
  createAccount(zoe, "Zoe", kHash);
  RecordingClient& guest = connect();
  call(guest, loginMessage("Souris", ""));
  const std::string heard = guest.events.back();

  // The teleport answer goes only to its author, with her id 1 and the coordinates as floats; the
  // guest's last event stays as it was.
  EXPECT_EQ(call(zoe, "(6, 6) str \"/tp 10 20\""), "send (128, 104) i32 1, float 10, float 20");
  EXPECT_EQ(guest.events.back(), heard);
}

// The client's chat sends "/tp 10 20" typed by a player as the command (6, 26) "tp 10 20".
TEST_F(LoginProtocolTest, ACommandArrivesWithoutItsSlashAndMeetsTheSameCommandsAsAChatLine) {
  RecordingClient& zoe = connect();
  createAccount(zoe, "Zoe", kHash);
  RecordingClient& guest = connect();
  call(guest, loginMessage("Souris", ""));
  const std::string heard = guest.events.back();

  EXPECT_EQ(call(zoe, "(6, 26) str \"tp 10 20\""), "send (128, 104) i32 1, float 10, float 20");
  EXPECT_EQ(call(zoe, "(6, 26) str \"unnotify 7\""), "send (128, 99) u16 7");
  // An unknown command is reported with its slash restored.
  EXPECT_EQ(call(zoe, "(6, 26) str \"nothing here\""), "an unknown command \"/nothing here\": dropped");
  EXPECT_EQ(guest.events.back(), heard) << "a command is never chat";
  // A fresh connection that never logged in has its command dropped as a chat line would be.
  EXPECT_EQ(call(connect(), "(6, 26) str \"tp 1 2\""), "a chat line before logging in: dropped");
}

TEST_F(LoginProtocolTest, AccountsLastAcrossRestartsAndRightsComeFromTheFile) {
  // Created in this order, Zoe gets id 1 and Modo id 2.
  createAccount(connect(), "Zoe", kHash);
  createAccount(connect(), "Modo", kOtherHash);
  restart();
  EXPECT_EQ(call(connect(), loginMessage("Zoe", kHash)), loginResult(1, "Zoe", false));

  // Rights are granted by editing the file.
  std::string text;
  {
    std::ifstream in(file);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The file must not hold the hash exactly as the client sent it.
  EXPECT_EQ(text.find(kOtherHash), std::string::npos) << "the file keeps no password hash as sent";
  // Strips the file's final newline, which ends Modo's line as the last account created, and
  // appends a tab with the rights "5,10".
  std::ofstream(file) << text.substr(0, text.size() - 1) << "\t5,10\n";
  restart();
  RecordingClient& modo = connect();
  EXPECT_EQ(call(modo, loginMessage("Modo", kOtherHash)), loginResult(2, "Modo", false, "u8 2, u8 5, u8 10"));
  // With rights, the staff line is accepted and escaped; '<' becomes "&lt;" and the author's name
  // is added.
  EXPECT_EQ(call(modo, "(6, 10) u8 1, str \"<b>tous</b>\""),
            "send (6, 10) u8 1, str \"Modo\", str \"&lt;b>tous&lt;/b>\", bool false, bool false, u8 0");
}

TEST_F(LoginProtocolTest, AccountsFileIsPrivateAndCheckedOnLoading) {
  createAccount(connect(), "Zoe", kHash);
  // The accounts file must be readable and writable by its owner alone.
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Each text must make loading throw: a name with no hash, a hash outside the pbkdf2 format, zero
  // iterations, "!!" which is not base64, a non-numeric right, and a duplicated name.
  const char* bad[] = {
      "Zoe\n",
      "Zoe\tplain-hash\n",
      "Zoe\tpbkdf2-sha256$0$AAAA$AAAA\n",
      "Zoe\tpbkdf2-sha256$10$!!$AAAA\n",
      "Zoe\tpbkdf2-sha256$10$AAAA$AAAA\t5,x\n",
      "Zoe\tpbkdf2-sha256$10$AAAA$AAAA\nZoe\tpbkdf2-sha256$10$AAAA$AAAA\n",
  };
  for (const char* text : bad) {
    // The leading comment line must load cleanly, so each failure comes from the line after it.
    std::ofstream(file) << "# comment\n" << text;
    EXPECT_THROW(AccountStore(file.string()), AccountError) << text;
  }
}

}  // namespace
}  // namespace lks::devserver
