#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/players/lobby.hpp"
#include "devserver/protocol/dispatcher.hpp"
#include "devserver/world/demo_cast.hpp"
#include "devserver/world/demo_clips.hpp"
#include "devserver/world/demo_walls.hpp"
#include "devserver/world/player_walks.hpp"
#include "devserver/world/presentation_commands.hpp"

namespace lks::devserver {

// A creature of the demo world that wanders around its home: it walks in a direction or stands, and
// changes its mind every few seconds.
struct Wanderer {
  std::int32_t id = 0;
  float homeX = 0, homeY = 0;
  float x = 0, y = 0;
  std::uint8_t angle = 255;  // in steps of 1.5 degrees, 255 standing
  double nextDecisionMs = 0;
};

// The demo world a player enters after logging in: the demo map (demo_map.hpp) with a walled yard lit by
// a light rectangle around the origin, and a few creatures that wander around the player. Its time moves in ticks of 50 ms (20 a
// second) on the clock its owner gives; its random choices come from a seeded source.
class DemoWorld {
 public:
  static constexpr double kTickMs = 50;
  static constexpr std::uint16_t kMonsterSpeed = 60;  // world units a second
  static constexpr std::uint16_t kMonsterSounds = 1;  // attack, death, hit and run sounds
  static constexpr float kWanderRadius = 120;        // beyond it a creature heads home at its next choice

  static constexpr float kArenaRadius = 250;  // the arena command's radius when none is given
  static constexpr float kArenaRadiusMax = 5000;

  DemoWorld(DemoClips clips, std::uint32_t seed);
  DemoWorld(const DemoWorld&) = delete;
  DemoWorld& operator=(const DemoWorld&) = delete;

  // The world-entry sequence: the loading screen's world step, the world and its walls, its options
  // with the ambient light, its sectors, the player's own mobile, then the others, players first (and
  // where the walking creatures and players are heading), and the gate's door while it is shut. A
  // newcomer stands at the spawn point, the players already there where the server has them.
  std::vector<Message> entry(const Player& player, const std::vector<Player>& otherPlayers = {}) const;
  // Sends the sequence to a logged-in client, and its mobile to the players already in the world; the
  // server follows its walks from then on.
  void enter(ClientContext& client, Lobby& lobby);
  void leave(const Player& player);
  // What the players still in the world are told when one leaves it.
  static Message departure(const Player& player);

  // Runs the ticks due up to `nowMs` (milliseconds on the owner's clock, from 0) and returns what the
  // players must be told: a (128, 7) for each creature that changed its mind. What concerns one
  // player's own walk (corrections, relays to the others) and what the others must learn of a
  // player's command (the door) waits in `takePlayerNews`.
  std::vector<Message> advanceTo(double nowMs);
  std::vector<PlayerNews> takePlayerNews() { return std::exchange(playerNews_, {}); }

  // A player's synchronisation (144, 1): where its client has it and its new heading.
  std::vector<PlayerNews> playerMove(std::int32_t id, double x, double y, std::uint8_t angle) {
    return walks_.move(id, x, y, angle);
  }
  const PlayerWalks& walks() const { return walks_; }
  const DemoWalls& walls() const { return walls_; }
  // The chat's world commands (world_commands.hpp), whose places the server follows, those of its cast
  // (demo_cast.hpp), of sounds, effects and the mobiles' presentation (sound_commands.hpp,
  // effect_commands.hpp, presentation_commands.hpp), and those of the world's own state:
  //   /slowzone   takes the player just west of the slow zone that only the server knows
  //   /door       shuts the yard's gate, or opens it, for every player
  //   /arena [R]  an arena of radius R (250 when left out) around the player, who cannot leave it;
  //               /arena 0 removes it
  // The answer goes to the player who typed the line.
  std::optional<std::vector<Message>> command(std::string_view line, const Player& player);

 private:
  void appendPlayer(const Player& player, std::vector<Field>& fields) const;
  Message newMobile(const Player& player, bool own) const;
  Message heading(const Wanderer& creature) const;
  std::vector<Message> arena(const std::vector<std::string_view>& words, const Player& player);
  void tick(std::vector<Message>& told);

  DemoClips clips_;
  std::vector<Message> sectors_;
  std::vector<Wanderer> monsters_;
  std::mt19937 random_;
  double lastTickMs_ = 0;
  DemoWalls walls_;
  PlayerWalks walks_{walls_};
  PresentationCommands presentation_;
  std::vector<PlayerNews> playerNews_;
  DemoCast cast_;
};

}  // namespace lks::devserver
