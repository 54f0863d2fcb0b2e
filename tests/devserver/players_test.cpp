// Accounts, logins and chat against the real devserver over loopback WebSockets.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>

#include "tests/devserver/loopback_player.hpp"
#include "tests/devserver/wire_bytes.hpp"
#include "tests/support/devserver_process.hpp"
#include "tests/support/scratch_folder.hpp"

namespace lks::test {
namespace {

using namespace wire;

const std::string kHash = "D07LsJ42stfi4DwTf1UYF4W9tRU98Z/v9Zc9zXQVAfE=";

Bytes loginResult(std::int32_t id, const std::string& name, bool guest) {
  return serverFrame(code(26, 2) + i32(id) + str(name) + i32(0) + u8(0) + i32(id) + u8(guest ? 1 : 0) + u8(0) + u8(0) +
                     u16(200));
}

Bytes failure(std::uint8_t error) { return serverFrame(code(26, 12) + u8(error) + str("") + str("")); }

// Asks for a captcha, skips its picture, then creates the account.
std::optional<Bytes> create(Player& player, const std::string& name, const std::string& hash) {
  player.send(code(26, 20));
  const auto picture = player.receive();
  EXPECT_TRUE(picture && picture->at(1) == 26 && picture->at(2) == 20);
  player.send(code(26, 7) + str(name) + str(hash) + str("zoe@example.org") + str("empty") + str("") + str(""));
  return player.receive();
}

// A guest logs in and receives the world's entry.
void enterWorld(Player& guest) {
  guest.send(login("Souris", ""));
  ASSERT_TRUE(nextOf(guest, 2)) << "no world entry";
}

TEST(DevserverPlayers, ChatLineFromOneClientReachesBoth) {
  DevserverProcess server;
  Player zoe(server.gamePort(), 1);
  EXPECT_EQ(create(zoe, "Zoe", kHash), loginResult(1, "Zoe", false));
  Player guest(server.gamePort(), 2);
  guest.send(login("Souris", ""));
  EXPECT_EQ(guest.receive(), loginResult(1000002, "Souris", true));

  zoe.send(code(6, 6) + str("Bonjour à tous"));
  const Bytes line = serverFrame(code(6, 6) + i32(1) + str("Zoe") + u8(0) + str("Bonjour à tous"));
  EXPECT_EQ(zoe.receive(), line);
  EXPECT_EQ(guest.receive(), line);
}

TEST(DevserverPlayers, ALoginBringsTheWorldEntrySequence) {
  DevserverProcess server;
  Player guest(server.gamePort(), 1);
  guest.send(login("Souris", ""));
  EXPECT_EQ(guest.receiveAny(), loginResult(1000001, "Souris", true));
  // The loading screen's world step, the world, its options, its sectors, the own mobile, the others.
  std::vector<Bytes> codes;
  while (codes.empty() || codes.back() != code(128, 2)) {
    const auto frame = guest.receiveAny();
    ASSERT_TRUE(frame) << "the entry stopped short";
    const Bytes received = Player::codeOf(*frame);
    if (codes.empty() || codes.back() != received || received != code(128, 112)) codes.push_back(received);
  }
  EXPECT_EQ(codes, (std::vector{code(128, 111), code(128, 4), code(128, 37), code(128, 112), code(128, 1), code(128, 2)}));
}

TEST(DevserverPlayers, AWorldCommandComesBackAsItsWorldMessageAndCreaturesWanderOnTheTick) {
  DevserverProcess server;
  Player guest(server.gamePort(), 1);
  enterWorld(guest);

  // (128, 104) mobile, float x, float y; to the player who typed it.
  guest.send(code(6, 6) + str("/tp -25.5 300"));
  EXPECT_EQ(nextOf(guest, 104), serverFrame(code(128, 104) + i32(1000001) + f32(-25.5f) + f32(300)));

  // Within the first few seconds a creature changes its mind: (128, 7) i32 mobile, float x, float y,
  // u8 angle: 13 bytes after the code.
  const auto heading = nextOf(guest, 7);
  ASSERT_TRUE(heading) << "no creature moved";
  EXPECT_EQ(heading->size(), 1u + 2 + 13);
}

TEST(DevserverPlayers, PlayersSeeEachOtherEnterAndLeaveTheWorld) {
  DevserverProcess server;
  Player first(server.gamePort(), 1);
  first.send(login("Souris", ""));
  ASSERT_TRUE(nextOf(first, 2));
  {
    Player second(server.gamePort(), 2);
    second.send(login("Souris", ""));
    // The newcomer's others: the first player, the three creatures, the villager, the guard and the three
    // ingredients by the pot.
    const auto others = nextOf(second, 2);
    ASSERT_TRUE(others);
    EXPECT_EQ(Player::after(*others, 2, 2), u16(1 + 3 + 2 + 3));
    // The first player is told of the newcomer: (128, 1), not its own, a player's record.
    const auto arrival = nextOf(first, 1);
    ASSERT_TRUE(arrival);
    EXPECT_EQ(Player::after(*arrival, 2, 6), u8(0) + u8(1) + i32(1000002));
  }
  // (128, 19) i32 mobile, once the newcomer's connection is gone.
  EXPECT_EQ(nextOf(first, 19), serverFrame(code(128, 19) + i32(1000002)));
}

// The frames of code (128, low) about mobile `id` that come before the player's own chat line comes back.
std::vector<Bytes> aboutUntilChat(Player& player, std::uint8_t low, std::int32_t id) {
  player.send(code(6, 6) + str("fin"));
  std::vector<Bytes> found;
  for (auto frame = player.receiveAny(); frame && Player::codeOf(*frame) != code(6, 6); frame = player.receiveAny()) {
    if (Player::codeOf(*frame) == code(128, low) && Player::after(*frame, 2, 4) == i32(id)) found.push_back(*frame);
  }
  return found;
}

TEST(DevserverPlayers, AWalkGoesToTheOtherPlayersNeverBackToTheMoverAndALieIsCorrected) {
  DevserverProcess server;
  Player walker(server.gamePort(), 1);
  walker.send(login("Souris", ""));
  ASSERT_TRUE(nextOf(walker, 2));
  Player watcher(server.gamePort(), 2);
  watcher.send(login("Souris", ""));
  ASSERT_TRUE(nextOf(watcher, 2));

  // (144, 1) float x, float y, u8 heading: from the spawn point (0, 100), straight down.
  walker.send(code(144, 1) + f32(0) + f32(100) + u8(60));
  EXPECT_EQ(nextAbout(watcher, 7, 1000001), serverFrame(code(128, 7) + i32(1000001) + f32(0) + f32(100) + u8(60)));
  EXPECT_TRUE(aboutUntilChat(walker, 7, 1000001).empty()) << "the mover is not told its own walk";

  // Stopping 1000 units away from anywhere the walk could have taken it: the server keeps its own
  // place, corrects the mover without a snap and shows the others the same place.
  walker.send(code(144, 1) + f32(1000) + f32(-1000) + u8(255));
  const auto correction = nextAbout(walker, 6, 1000001);
  ASSERT_TRUE(correction);
  EXPECT_EQ(correction->back(), 0) << "glides, no snap";
  const auto seen = nextAbout(watcher, 7, 1000001);
  ASSERT_TRUE(seen);
  EXPECT_EQ(Player::after(*seen, 6, 8), Player::after(*correction, 6, 8)) << "the same place for both";
  EXPECT_EQ(seen->back(), 255);
}

TEST(DevserverPlayers, AccountsPersistAcrossRestartsAndPasswordsStayOutOfTheLog) {
  ScratchFolder folder("lks-devserver");
  const std::vector<std::string> flags{"--accounts", (folder.path() / "accounts.txt").string()};
  {
    DevserverProcess server("", flags);
    Player zoe(server.gamePort(), 1);
    EXPECT_EQ(create(zoe, "Zoe", kHash), loginResult(1, "Zoe", false));
    ASSERT_TRUE(server.waitForLog("client 1 send (26, 2)"));
    const std::string log = server.log();
    EXPECT_EQ(log.find(kHash), std::string::npos) << log;
    EXPECT_NE(log.find("recv (26, 7) str \"Zoe\", str \"(hidden)\""), std::string::npos) << log;
  }
  DevserverProcess server("", flags);
  Player wrong(server.gamePort(), 1);
  wrong.send(login("Zoe", "5JHwt5BViZZf8w/mZ8O1PjNT1zFZfH5emjNTIQlr/fM="));
  EXPECT_EQ(wrong.receive(), failure(2));
  wrong.send(login("Zoe", kHash));
  EXPECT_EQ(wrong.receive(), loginResult(1, "Zoe", false));

  Player second(server.gamePort(), 2);
  second.send(login("Zoe", kHash));
  EXPECT_EQ(second.receive(), failure(1));
}

TEST(DevserverPlayers, TalkingBringsTheVillagersDialogueAndTheEndNoticeIsLogged) {
  DevserverProcess server;
  Player guest(server.gamePort(), 1);
  enterWorld(guest);

  // (128, 79) i32 dialogue, i32 speaker, then its clip: from the villager who stands by the spawn.
  guest.send(code(6, 6) + str("/talk"));
  const auto dialogue = nextOf(guest, 79);
  ASSERT_TRUE(dialogue);
  EXPECT_EQ(Player::after(*dialogue, 2, 8), i32(1) + i32(3001));
  guest.send(code(144, 41) + i32(1));
  EXPECT_TRUE(server.waitForLog("the player is done with dialogue 1")) << server.log();
}

}  // namespace
}  // namespace lks::test
