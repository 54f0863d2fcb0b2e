// The devserver following the players' walks: what it adopts, what it corrects, what it relays to whom,
// and the slow zone that only it knows, as the bytes of the world messages written by hand. Players
// walk at 180 units a second; the slow zone (x 100 to 260, y 0 to 200) halves that.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "devserver/protocol/message_codec.hpp"
#include "devserver/world/demo_world.hpp"
#include "devserver/world/player_walks.hpp"
#include "tests/devserver/wire_bytes.hpp"

namespace lks::devserver {
namespace {

using namespace test::wire;

Bytes f32(float v) { return i32(std::bit_cast<std::int32_t>(v)); }
Bytes relay(std::int32_t id, float x, float y, std::uint8_t angle) {
  return code(128, 7) + i32(id) + f32(x) + f32(y) + u8(angle);
}
Bytes correction(std::int32_t id, float x, float y) { return code(128, 6) + i32(id) + f32(x) + f32(y) + u8(0); }

// "mover: bytes" for the player alone, "others: bytes" for everyone else.
struct Told {
  bool toMover;
  Bytes bytes;
  bool operator==(const Told&) const = default;
};
std::vector<Told> told(const std::vector<PlayerNews>& news) {
  std::vector<Told> out;
  for (const auto& n : news) out.push_back({n.to == PlayerNews::To::Player, encodeMessage(n.message)});
  return out;
}

constexpr std::int32_t kId = 1000003;

TEST(PlayerWalks, AClosePositionIsAdoptedAFarOneCorrectedAndTheMoveGoesToTheOthersOnly) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Cas {
    const char* nom;
    float x, y;
    std::uint8_t angle;
    std::vector<Told> attendu;
  };
  const Cas cas[] = {
      {"where the server has it", 0, 100, 0, {{false, relay(kId, 0, 100, 0)}}},
      {"20 units off: adopted", 12, 116, 60, {{false, relay(kId, 12, 116, 60)}}},
      {"a lie of 300 units: corrected, the others get the server's place",
       300, 100, 0, {{true, correction(kId, 0, 100)}, {false, relay(kId, 0, 100, 0)}}},
      {"not a number: corrected", nan, 100, 255, {{true, correction(kId, 0, 100)}, {false, relay(kId, 0, 100, 255)}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    PlayerWalks walks;
    walks.join(kId, 0, 100);
    EXPECT_EQ(told(walks.move(kId, c.x, c.y, c.angle)), c.attendu);
  }
  PlayerWalks walks;
  EXPECT_TRUE(walks.move(42, 0, 0, 0).empty()) << "a player the world does not have";
}

TEST(PlayerWalks, TheServerWalksPlayersWithTheClientsStepAndAnHonestClientIsNeverCorrected) {
  PlayerWalks walks;
  walks.join(kId, -200, -100);  // well away from the slow zone
  walks.move(kId, -200, -100, 60);  // straight down
  std::vector<PlayerNews> news;
  for (int tick = 0; tick < 20; ++tick) walks.tick(50, news);  // one second
  EXPECT_TRUE(news.empty());
  ASSERT_NE(walks.find(kId), nullptr);
  EXPECT_NEAR(walks.find(kId)->x, -200, 1e-3);
  EXPECT_NEAR(walks.find(kId)->y, -100 + 180, 1e-3);
  // The client stops where it predicted it: adopted, and the others see it stop there.
  EXPECT_EQ(told(walks.move(kId, -200, 80.5f, 255)), (std::vector<Told>{{false, relay(kId, -200, 80.5f, 255)}}));
  walks.tick(50, news);
  EXPECT_NEAR(walks.find(kId)->y, 80.5, 1e-3) << "standing";
}

TEST(PlayerWalks, WalkingIntoTheSlowZoneDrawsRepeatedCorrections) {
  PlayerWalks walks;
  walks.join(kId, 40, 100);
  walks.move(kId, 40, 100, 0);  // east, into the zone at x 100
  std::vector<PlayerNews> news;
  std::vector<double> corrigeEn;
  for (int tick = 0; tick < 40; ++tick) {  // two seconds
    const std::size_t avant = news.size();
    walks.tick(50, news);
    for (std::size_t n = avant; n < news.size(); ++n) {
      if (news[n].to == PlayerNews::To::Player) corrigeEn.push_back(walks.find(kId)->x);
    }
  }
  // Outside the zone both agree; inside, the client gains 90 units a second and is pulled back each time
  // it is more than 24 units ahead.
  ASSERT_GE(corrigeEn.size(), 3u);
  for (const double x : corrigeEn) {
    EXPECT_GE(x, 100);
    EXPECT_LE(x, 260 + 180 * 0.05);
  }
  // Each correction reaches the mover and the others together.
  EXPECT_EQ(news.size(), corrigeEn.size() * 2);
  // Two seconds from x 40: 60 units (a third of a second) at full speed, then 5/3 s at 90 units a second;
  // the tick that crosses into the zone still takes a full step.
  EXPECT_NEAR(walks.find(kId)->x, 40 + 60 + 5.0 / 3 * 90, 9.1);
}

const DemoClips kClips{"<joueur>", "<gluant>", "<marmite>", "<arbre>", "<palissade>", "<herbe>", "<eau>", "<canopee>", "<lueur>"};

TEST(PlayerWalks, TheWorldsCommandsPlaceThePlayerWhereTheServerFollowsIt) {
  struct FauxClient : ClientContext {
    int id() const override { return 1; }
    void send(const Message&) override {}
    void note(const std::string&) override {}
    int playersOnline() const override { return 1; }
  };
  AccountStore comptes("");
  Lobby salon(comptes);
  FauxClient client;
  client.player = Player{kId, "Zoe", 0, false, {}};
  salon.join(client);
  DemoWorld monde(kClips, 1);
  monde.enter(client, salon);
  ASSERT_NE(monde.walks().find(kId), nullptr);

  const auto zone = monde.command("/slowzone", *client.player);
  ASSERT_TRUE(zone);
  ASSERT_EQ(zone->size(), 2u);
  EXPECT_EQ(encodeMessage(zone->at(0)), code(128, 104) + i32(kId) + f32(40) + f32(100));
  EXPECT_EQ(encodeMessage(zone->at(1)), code(128, 130) + str("slow zone: x 100 to 260, y 0 to 200; walk east into it"));
  EXPECT_TRUE(monde.playerMove(kId, 40, 100, 0).size() == 1) << "the client there is believed";

  ASSERT_TRUE(monde.command("/tp -500 20", *client.player));
  EXPECT_NEAR(monde.walks().find(kId)->x, -500, 1e-3);
  ASSERT_TRUE(monde.command("/correct 7 8", *client.player));
  EXPECT_NEAR(monde.walks().find(kId)->y, 8, 1e-3);
  EXPECT_FALSE(monde.command("hello", *client.player));

  monde.leave(*client.player);
  EXPECT_EQ(monde.walks().find(kId), nullptr);
}

}  // namespace
}  // namespace lks::devserver
