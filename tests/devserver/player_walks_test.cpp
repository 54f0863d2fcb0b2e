// The devserver following the players' walks: what it adopts, what it corrects, what it relays to whom,
// and the slow zone that only it knows, as the bytes of the world messages written by hand. Players
// walk at 180 units a second; the slow zone (x 100 to 260, y 0 to 200) halves that.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "devserver/protocol/message_codec.hpp"
#include "devserver/world/demo_dialogue.hpp"
#include "devserver/world/demo_world.hpp"
#include "devserver/world/player_walks.hpp"
#include "tests/devserver/recording_client.hpp"
#include "tests/devserver/wire_bytes.hpp"

namespace lks::devserver {
namespace {

using namespace lks::test::wire;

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
// The demo yard's walls, which these walks stay clear of unless they say otherwise.
const DemoWalls kYard;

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
    PlayerWalks walks(kYard);
    walks.join(kId, 0, 100);
    EXPECT_EQ(told(walks.move(kId, c.x, c.y, c.angle)), c.attendu);
  }
  PlayerWalks walks(kYard);
  EXPECT_TRUE(walks.move(42, 0, 0, 0).empty()) << "a player the world does not have";
}

TEST(PlayerWalks, TheServerWalksPlayersWithTheClientsStepAndAnHonestClientIsNeverCorrected) {
  PlayerWalks walks(kYard);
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

// A slow page reports where its player stood at its last frame, and the message takes a while to
// arrive: the server has walked on. A stop on the path walked since the walk began is adopted; one ahead
// of the server, beside the path or on the path of an earlier walk is corrected.
TEST(PlayerWalks, AClientStoppingBehindTheServerOnTheWalkedPathIsAdopted) {
  struct Cas {
    const char* nom;
    float x, y;
    bool adopte;
  };
  // Down from (-200, -100) for one second: the server has the player at (-200, 80).
  const Cas cas[] = {
      {"a third of a second behind", -200, 20, true},
      {"where the walk began", -200, -100, true},
      {"20 units beside the path", -180, 0, true},
      {"40 units beside the path", -160, 0, false},
      {"40 units ahead of the server", -200, 120, false},
      {"behind where the walk began", -200, -140, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    PlayerWalks walks(kYard);
    walks.join(kId, -200, -100);
    walks.move(kId, -200, -100, 60);
    std::vector<PlayerNews> news;
    for (int tick = 0; tick < 20; ++tick) walks.tick(50, news);
    const Bytes stop = relay(kId, c.adopte ? c.x : -200, c.adopte ? c.y : 80, 255);
    const std::vector<Told> attendu = c.adopte ? std::vector<Told>{{false, stop}}
                                               : std::vector<Told>{{true, correction(kId, -200, 80)}, {false, stop}};
    EXPECT_EQ(told(walks.move(kId, c.x, c.y, 255)), attendu);
  }
  // The path is forgotten at each synchronisation: after stopping at (-200, 80), the start of the
  // finished walk is no longer believed.
  PlayerWalks walks(kYard);
  walks.join(kId, -200, -100);
  walks.move(kId, -200, -100, 60);
  std::vector<PlayerNews> news;
  for (int tick = 0; tick < 20; ++tick) walks.tick(50, news);
  walks.move(kId, -200, 80, 255);
  EXPECT_EQ(told(walks.move(kId, -200, -100, 255)),
            (std::vector<Told>{{true, correction(kId, -200, 80)}, {false, relay(kId, -200, 80, 255)}}));
}

TEST(PlayerWalks, WalkingIntoTheSlowZoneDrawsRepeatedCorrections) {
  PlayerWalks walks(kYard);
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

const DemoClips kClips{"<joueur>", "<gluant>", "<marmite>", "<arbre>", "<palissade>", "<buisson>", "<rocher>", "<herbe>", "<eau>", "<canopee>", "<lueur>",
                       {"<tomate>", "<oignon>", "<salade>"}};

// Zoe logged in and entered the demo world; its clock in ticks of 50 ms.
struct DansLeMonde {
  struct FauxClient : ClientContext {
    int id() const override { return 1; }
    void send(const Message&) override {}
    void note(const std::string&) override {}
    int playersOnline() const override { return 1; }
  };
  AccountStore comptes{""};
  Lobby salon{comptes};
  FauxClient client;
  DemoWorld monde{kClips, 1};
  double maintenant = 0;
  std::vector<PlayerNews> nouvelles;

  DansLeMonde() {
    client.player = Player{kId, "Zoe", 0, false, {}};
    salon.join(client);
    monde.enter(client, salon);
  }
  std::vector<Bytes> commande(const std::string& ligne) {
    std::vector<Bytes> reponse;
    for (const Message& m : monde.command(ligne, *client.player).value_or(std::vector<Message>{})) {
      reponse.push_back(encodeMessage(m));
    }
    return reponse;
  }
  // The client says it sets off from where the server has it, and walks for `ms`.
  void marcher(std::uint8_t angle, double ms) {
    const PlayerWalk& ici = *monde.walks().find(kId);
    for (auto& n : monde.playerMove(kId, ici.x, ici.y, angle)) nouvelles.push_back(std::move(n));
    maintenant += ms;
    monde.advanceTo(maintenant);
    for (auto& n : monde.takePlayerNews()) nouvelles.push_back(std::move(n));
  }
  std::size_t corrections() const {
    return static_cast<std::size_t>(std::count_if(nouvelles.begin(), nouvelles.end(),
                                                  [](const PlayerNews& n) { return n.to == PlayerNews::To::Player; }));
  }
  const PlayerWalk& ici() const { return *monde.walks().find(kId); }
};

TEST(PlayerWalks, TheWorldsCommandsPlaceThePlayerWhereTheServerFollowsIt) {
  DansLeMonde z;
  DemoWorld& monde = z.monde;
  auto& client = z.client;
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
  ASSERT_TRUE(monde.command("/dash", *client.player));
  EXPECT_NEAR(monde.walks().find(kId)->x, 7 + 250, 1e-3) << "where the dash ends";
  EXPECT_NEAR(monde.walks().find(kId)->y, 8, 1e-3);
  EXPECT_FALSE(monde.command("hello", *client.player));

  monde.leave(*client.player);
  EXPECT_EQ(monde.walks().find(kId), nullptr);
}

Bytes console(const std::string& texte) { return code(128, 130) + str(texte); }

TEST(PlayerWalks, TheDoorShutsTheGateOnTheServerForEveryPlayerAndForNewcomers) {
  DansLeMonde z;
  ASSERT_FALSE(z.commande("/tp 0 250").empty());
  // (128, 56) the door's wall, 100, from (-40, 300) to (40, 300); then its four fence sections.
  const Bytes mur = code(128, 56) + i32(100) + i16(-40) + i16(300) + i16(40) + i16(300);
  const auto fermee = z.commande("/door");
  ASSERT_EQ(fermee.size(), 6u);
  EXPECT_EQ(fermee[0], mur);
  for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(Bytes(fermee[i].begin(), fermee[i].begin() + 2), code(128, 1));
  EXPECT_EQ(fermee[5], console("the yard's gate is shut"));
  // The other players learn the same, the console line aside.
  const auto autres = z.monde.takePlayerNews();
  ASSERT_EQ(autres.size(), 5u);
  for (std::size_t i = 0; i < autres.size(); ++i) {
    EXPECT_EQ(autres[i].to, PlayerNews::To::Others);
    EXPECT_EQ(encodeMessage(autres[i].message), fermee[i]);
  }
  // A newcomer's entry ends with the shut door.
  const auto entree = z.monde.entry(Player{kId + 1, "Bob", 0, false, {}});
  ASSERT_GE(entree.size(), 5u);
  EXPECT_EQ(encodeMessage(entree[entree.size() - 5]), mur);

  z.marcher(60, 1000);  // down, into the gate
  EXPECT_NEAR(z.ici().y, 299, 1e-9);
  const auto ouverte = z.commande("/door");
  ASSERT_EQ(ouverte.size(), 6u);
  EXPECT_EQ(ouverte[0], code(128, 57) + i32(100));
  for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(ouverte[1 + i], code(128, 19) + i32(9500 + i));
  EXPECT_EQ(ouverte[5], console("the yard's gate is open"));
  z.marcher(60, 1000);
  EXPECT_NEAR(z.ici().y, 299 + 180, 1e-6) << "through the open gate";
  EXPECT_EQ(z.corrections(), 0u);
}

TEST(PlayerWalks, TheArenaHoldsItsPlayerOnTheServerAsOnTheClient) {
  DansLeMonde z;
  ASSERT_FALSE(z.commande("/tp -100 -100").empty());  // north of the slow zone
  // (128, 118) float x, float y, float radius: around the player, radius 250.
  EXPECT_EQ(z.commande("/arena"), (std::vector<Bytes>{code(128, 118) + f32(-100) + f32(-100) + f32(250),
                                                      console("an arena around you: /arena 0 removes it")}));
  z.marcher(0, 2000);  // east for 360 units, in steps of 9
  EXPECT_NEAR(z.ici().x, -100 + 27 * 9, 1e-9) << "the 28th step would end 2 units past the rim at 150";
  // Removed where the player stands.
  EXPECT_EQ(z.commande("/arena 0"), (std::vector<Bytes>{code(128, 118) + f32(143) + f32(-100) + f32(0), console("arena removed")}));
  z.marcher(0, 1000);
  EXPECT_NEAR(z.ici().x, 299, 1e-9) << "free again, up to the yard's east wall";
  EXPECT_EQ(z.corrections(), 0u);

  for (const char* mauvaise : {"/arena -1", "/arena 5001", "/arena nan", "/arena inf", "/arena 1 2", "/arena big"}) {
    EXPECT_EQ(z.commande(mauvaise), std::vector<Bytes>{console("usage: /arena [RADIUS 0-5000]")}) << mauvaise;
  }
}

// (128, 79): i32 dialogue, i32 speaker, its clip, bool has look, its look, u16 text, bool end notice wanted.
TEST(PlayerWalks, TalkingBringsADialogueFromTheNearestCharacterWithinReach) {
  DansLeMonde z;
  const Bytes chapeau = str("tete") + u8(1) + u16(101) + i16(24) + i16(60);
  const Bytes casquette = str("tete") + u8(1) + u16(100) + i16(24) + i16(52);
  const Bytes pourpoint = str("corps") + u8(1) + u16(102) + i16(20) + i16(38);
  const Bytes bottes = str("jambe1") + u8(1) + u16(103) + i16(7) + i16(3) + str("jambe2") + u8(1) + u16(103) + i16(7) + i16(3);
  const auto dialogue = [](std::int32_t numero, std::int32_t pnj, const Bytes& look) {
    return code(128, 79) + i32(numero) + i32(pnj) + Bytes{'<', 'j', 'o', 'u', 'e', 'u', 'r', '>'} + u8(1) + look + u16(1) + u8(1);
  };
  const struct {
    const char* ligne;
    std::vector<Bytes> reponse;
  } cas[] = {
      {"/talk", {dialogue(1, 3001, u8(2) + chapeau + pourpoint)}},  // the villager, 125 units from the spawn
      {"/tp 300 100", {code(128, 104) + i32(kId) + f32(300) + f32(100)}},
      {"/talk", {dialogue(2, 3002, u8(4) + casquette + pourpoint + bottes)}},  // the guard, 180 units away
      {"/tp 440 40", {code(128, 104) + i32(kId) + f32(440) + f32(40)}},
      {"/talk", {console("nobody within 300 units to talk to: the villager stands by the spawn point")}},  // 310
      {"/talk now", {console("usage: /talk")}},
  };
  for (const auto& c : cas) EXPECT_EQ(z.commande(c.ligne), c.reponse) << c.ligne;

  Dispatcher dispatcher;
  registerDialogueProtocol(dispatcher);
  test::RecordingClient zoe;
  const Message fin = parseMessage("(144, 41) i32 2");
  ASSERT_NE(dispatcher.find(144, 41), nullptr);
  dispatcher.find(144, 41)->handler(fin, zoe);
  EXPECT_EQ(zoe.events, std::vector<std::string>{"the player is done with dialogue 2"});
}

}  // namespace
}  // namespace lks::devserver
