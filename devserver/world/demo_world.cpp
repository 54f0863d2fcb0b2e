/*
 * Runs the demo world: it builds the entry sequence a client receives, moves the wandering
 * creatures and follows the players' walks on a fixed 50 ms tick, and answers chat commands. The
 * constructor builds the map's sectors once and seeds random_ with the same seed, so one seed
 * gives the same map and, for the same clock, the same creature choices. enter clears a player's
 * earlier walk, arena and presentation before sending the entry, then starts following it; leave
 * clears the same three. Commands that move the player also move it in walks_, so the server's
 * position stays with the client's.
 */
#include "devserver/world/demo_world.hpp"

#include <array>
#include <cmath>
#include <cstdint>

#include "content/tools/clips/clip_writer.hpp"
#include "devserver/players/command_words.hpp"
#include "devserver/players/console_answer.hpp"
#include "devserver/world/appearance_commands.hpp"
#include "devserver/world/demo_map.hpp"
#include "devserver/world/effect_commands.hpp"
#include "devserver/world/element_records.hpp"
#include "devserver/world/presentation_commands.hpp"
#include "devserver/world/sound_commands.hpp"
#include "devserver/world/world_codes.hpp"
#include "devserver/world/world_commands.hpp"
#include "game/_monde/UnitesMonde.hpp"
#include "game/_monde/_mobile/PasDeplacement.hpp"

namespace lks::devserver {
namespace {

using namespace world_code;

constexpr std::int32_t kGrass = 0x3F6B2A;
constexpr std::int32_t kAmbientLight = 0x9090A0;
constexpr float kSpawnX = 0, kSpawnY = 100;
// Matches Wanderer's default angle: a creature starts standing.
constexpr std::uint8_t kStanding = 255;
constexpr double kFirstChoiceMs = 1000;  // creatures stand still for the first second
// Each next choice comes 1000 to 3000 ms after the previous one.
constexpr double kChoiceSpreadMs = 2000;

using namespace fields;

std::string fileBytes(const std::filesystem::path& path) {
  const auto record = content::writeClipRecord(path);
  return {record.begin(), record.end()};
}

// The walls are numbered 1, 2, ... in kYardWalls order, the same ids DemoWalls' default
// constructor gives them. This keeps the ids clients know equal to the ids in walls_.
Message world() {
  Message message{kGame, kWorld, {i32(kGrass), u16(kYardWalls.size())}};
  std::int32_t id = 1;
  for (const Wall& wall : kYardWalls) message.fields.insert(message.fields.end(), {i32(id++), i16(wall.x1), i16(wall.y1), i16(wall.x2), i16(wall.y2)});
  return message;
}

Message options() {
  return Message{kGame, kWorldOptions,
                 {floatField(kSpawnX), floatField(kSpawnY), i32(kGrass), i32(kAmbientLight),
                  // One light rectangle over the yard: x, y, width, height, colour, margin.
                  i32(1), i32(-250), i32(-250), i32(500), i32(500), i32(0xFFD890), i16(60),
                  i32(0x4B3D0A),  // canopy
                  i32(0x2F6FA8), i16(12), i16(6), i16(-9), i16(4),  // water colour and flow speeds
                  integerField(FieldType::U8, 0)}};  // no extra music
}

}  // namespace

namespace {

// The creatures' homes, and how many health bars each shows (its bar colour follows the count).
struct Home {
  float x, y;
  std::uint8_t bars;
};
// The creatures take ids 2001, 2002 and 2003 in this order.
constexpr std::array<Home, 3> kHomes{{{-150, -120, 1}, {160, 120, 2}, {-120, 180, 3}}};
constexpr std::int32_t kFirstMonster = 2001;

// Must walk kHomes in the same order from the same first id as the constructor, so each creature's
// bar count goes with its id.
std::vector<std::pair<std::int32_t, std::uint8_t>> monsterBars() {
  std::vector<std::pair<std::int32_t, std::uint8_t>> bars;
  std::int32_t id = kFirstMonster;
  for (const Home& home : kHomes) bars.emplace_back(id++, home.bars);
  return bars;
}

}  // namespace

// Members initialise in declaration order: clips_ comes first, so demoMapSectors and cast_ read
// the moved-in clips. walks_ is declared after walls_, so the reference it holds is to a
// constructed object.
DemoWorld::DemoWorld(DemoClips clips, std::uint32_t seed)
    : clips_(std::move(clips)), sectors_(demoMapSectors(clips_, seed)), random_(seed), cast_(clips_, monsterBars()) {
  // Each creature's first choice falls between 1000 and 3000 ms; until then it stands at its home.
  std::uniform_real_distribution<double> spread(0, kChoiceSpreadMs);
  std::int32_t id = kFirstMonster;
  for (const Home& home : kHomes) {
    monsters_.push_back(Wanderer{.id = id++, .homeX = home.x, .homeY = home.y, .x = home.x, .y = home.y,
                                 .nextDecisionMs = kFirstChoiceMs + spread(random_)});
  }
}

// Clip files are read as records. Each picture is compiled from a one-line text source naming its
// image. The braced values must follow the order of DemoClips' members.
DemoClips DemoClips::read(const std::filesystem::path& folder) {
  const auto picture = [&](const std::string& name) {
    const auto record = content::writeClipRecordFromText("image \"@" + name + "\"", folder, name);
    return std::string(record.begin(), record.end());
  };
  return {fileBytes(folder / "perso.clip"), fileBytes(folder / "monstres" / "gluant.clip"), fileBytes(folder / "marmite.clip"),
          fileBytes(folder / "monde" / "arbre.clip"), fileBytes(folder / "monde" / "palissade.clip"),
          fileBytes(folder / "monde" / "buisson.clip"), fileBytes(folder / "monde" / "rocher.clip"), picture("monde/herbe.png"),
          picture("monde/eau.png"), picture("monde/canopee.png"), picture("monde/lueur.png"),
          {picture("cuisto/1m.png"), picture("cuisto/2m.png"), picture("cuisto/3m.png")}};
}

// A player the server follows is placed where its walk has it, any other at the spawn. Each mobile
// entry ends with a u16 speed after its record.
void DemoWorld::appendPlayer(const Player& player, std::vector<Field>& fields) const {
  const PlayerWalk* walk = walks_.find(player.id);
  MobileRecord record{.type = 1, .id = player.id, .name = player.name, .nameHeight = 110, .shadowWidth = 40,
                      .x = walk ? static_cast<float>(walk->x) : kSpawnX, .y = walk ? static_cast<float>(walk->y) : kSpawnY,
                      .creature = clips_.player};
  DemoCast::dress(record);
  record.appendTo(fields);
  fields.push_back(u16(PlayerWalks::kSpeed));
}

Message DemoWorld::newMobile(const Player& player, bool own) const {
  Message message{kGame, kNewMobile, {boolField(own)}};
  appendPlayer(player, message.fields);
  return message;
}

Message DemoWorld::departure(const Player& player) { return Message{kGame, kRemoveMobile, {i32(player.id)}}; }

// The count in the mobile list must equal the entries that follow it: the other players, the
// creatures, then the cast's mobiles. Each entry is an own flag of false, a record and a speed,
// which is 0 for the cast.
std::vector<Message> DemoWorld::entry(const Player& player, const std::vector<Player>& otherPlayers) const {
  std::vector<Message> messages{Message{kGame, kLoadingStep, {}}, world(), options()};

  messages.insert(messages.end(), sectors_.begin(), sectors_.end());

  messages.push_back(newMobile(player, true));

  Message others{kGame, kMobileList, {u16(otherPlayers.size() + monsters_.size() + cast_.mobiles().size())}};
  for (const Player& other : otherPlayers) {
    others.fields.push_back(boolField(false));
    appendPlayer(other, others.fields);
  }
  for (const Wanderer& creature : monsters_) {
    MobileRecord monster{.id = creature.id, .name = "Gluant", .nameHeight = 50, .shadowWidth = 36, .x = creature.x,
                         .y = creature.y, .creature = clips_.monster, .enemy = true, .innerRadius = 16, .attackRange = 20,
                         .soundLibrary = kMonsterSounds};
    others.fields.push_back(boolField(false));
    monster.appendTo(others.fields);
    others.fields.push_back(u16(kMonsterSpeed));
  }
  for (const MobileRecord& mobile : cast_.mobiles()) {
    others.fields.push_back(boolField(false));
    mobile.appendTo(others.fields);
    others.fields.push_back(u16(0));
  }
  messages.push_back(std::move(others));
  const auto news = cast_.entryNews();
  messages.insert(messages.end(), news.begin(), news.end());
  // Headings are sent only for creatures and players that are walking, so the newcomer sees them
  // move from where the entry placed them.
  for (const Wanderer& creature : monsters_) {
    if (creature.angle != kStanding) messages.push_back(heading(creature));
  }
  for (const Player& other : otherPlayers) {
    const PlayerWalk* walk = walks_.find(other.id);
    if (walk && walk->angle != kStanding) messages.push_back(PlayerWalks::heading(other.id, *walk));
  }
  for (Message& door : walls_.doorForEntry(clips_)) messages.push_back(std::move(door));
  return messages;
}

// The entry goes out before walks_.join. The newcomer's list comes from playersExcept(client), and
// the broadcast skips the client, so it never receives itself as another mobile.
void DemoWorld::enter(ClientContext& client, Lobby& lobby) {
  if (!client.player) return;
  // A second login of the same player starts afresh.
  walks_.leave(client.player->id);
  walls_.forget(client.player->id);
  presentation_.forget(client.player->id);
  for (const Message& message : entry(*client.player, lobby.playersExcept(client))) client.send(message);
  walks_.join(client.player->id, kSpawnX, kSpawnY);
  lobby.broadcastToPlayers(newMobile(*client.player, false), &client);
}

void DemoWorld::leave(const Player& player) {
  walks_.leave(player.id);
  walls_.forget(player.id);
  presentation_.forget(player.id);
}

std::optional<std::vector<Message>> DemoWorld::command(std::string_view line, const Player& player) {
  if (line == "/slowzone") {
    const auto& zone = PlayerWalks::kSlowZone;
    // The player lands 60 units west of the zone's west edge, halfway between its y bounds.
    // Placing it in walks_ too makes the server follow it from there.
    const double x = zone.x1 - 60, y = (zone.y1 + zone.y2) / 2;
    walks_.place(player.id, x, y);
    const std::string where = "slow zone: x " + std::to_string(static_cast<int>(zone.x1)) + " to " +
                              std::to_string(static_cast<int>(zone.x2)) + ", y " +
                              std::to_string(static_cast<int>(zone.y1)) + " to " +
                              std::to_string(static_cast<int>(zone.y2)) + "; walk east into it";
    return std::vector{Message{kGame, kTeleport, {i32(player.id), floatField(x), floatField(y)}}, consoleLine(where)};
  }
  if (line == "/door") {
    auto messages = walls_.toggleDoor(clips_);
    // The door's messages are queued for the other players; the typing player gets them in the
    // returned list, followed by the console line.
    for (const Message& message : messages) playerNews_.push_back({message, player.id, PlayerNews::To::Others});
    messages.push_back(consoleLine(walls_.doorShut() ? "the yard's gate is shut" : "the yard's gate is open"));
    return messages;
  }
  // Handlers are tried in a fixed order, and the first to return a value answers: arena, sound,
  // effect, presentation, appearance, cast, then the world commands. The creatures' positions go
  // to cast_ last, so they can be moved in.
  const auto words = commandWords(line);
  if (!words.empty() && words[0] == "/arena") return arena(words, player);
  const PlayerWalk* walk = walks_.find(player.id);
  std::vector<Standing> creatures;
  for (const Wanderer& m : monsters_) creatures.push_back({m.id, m.x, m.y});
  const double x = walk ? walk->x : kSpawnX, y = walk ? walk->y : kSpawnY;
  if (auto told = soundCommand(line, x, y, creatures)) return told;
  if (auto effect = effectCommand(line, player.id, x, y, creatures)) {
    // A dash ends where the server follows the player from.
    if (!effect->empty() && effect->front().high == kGame && effect->front().low == kProjection) {
      const auto& fields = effect->front().fields;
      walks_.place(player.id, static_cast<double>(fields.at(3).integer), static_cast<double>(fields.at(4).integer));
    }
    return effect;
  }
  if (auto shown = presentation_.command(line, player.id, x, y, creatures)) return shown;
  if (auto shown = appearanceCommand(line, player.id)) return shown;
  if (auto told = cast_.command(line, player.id, x, y, std::move(creatures))) return told;
  auto messages = worldCommand(line, player);
  // A teleport or a correction puts the player where the server follows it from.
  if (messages && !messages->empty()) {
    const Message& first = messages->front();
    // In a teleport or correction, fields 1 and 2 are the new x and y as reals, after the player
    // id.
    if (first.high == kGame && (first.low == kTeleport || first.low == kCorrection)) {
      walks_.place(player.id, first.fields.at(1).real, first.fields.at(2).real);
    }
  }
  return messages;
}

std::vector<Message> DemoWorld::arena(const std::vector<std::string_view>& words, const Player& player) {
  // No argument gives 250, one argument is parsed, and more give nullopt and so the usage line.
  // The negated range test also rejects a NaN radius.
  const auto radius = words.size() == 1 ? std::optional<float>(kArenaRadius)
                      : words.size() == 2 ? commandNumber<float>(words[1])
                                          : std::nullopt;
  if (!radius || !(*radius >= 0 && *radius <= kArenaRadiusMax)) {
    return {consoleLine("usage: /arena [RADIUS 0-" + std::to_string(static_cast<int>(kArenaRadiusMax)) + "]")};
  }
  // Around where the server has the player.
  const PlayerWalk* walk = walks_.find(player.id);
  // A player the server does not follow gets no answer.
  if (walk == nullptr) return {};
  const auto x = static_cast<float>(walk->x), y = static_cast<float>(walk->y);
  return {walls_.setArena(player.id, x, y, *radius),
          consoleLine(*radius == 0 ? "arena removed" : "an arena around you: /arena 0 removes it")};
}

// Catches up whole ticks only. With lastTickMs_ at 0 and nowMs 130, ticks run at 50 and 100; the
// remaining 30 ms wait for a later call.
std::vector<Message> DemoWorld::advanceTo(double nowMs) {
  std::vector<Message> told;
  while (lastTickMs_ + kTickMs <= nowMs) {
    lastTickMs_ += kTickMs;
    tick(told);
  }
  return told;
}

Message DemoWorld::heading(const Wanderer& creature) const {
  return Message{kGame, kHeading,
                 {i32(creature.id), floatField(creature.x), floatField(creature.y),
                  integerField(FieldType::U8, creature.angle)}};
}

// Players' walks advance before the creatures. Directions 0 to 239 cover a full turn in steps of
// 1.5 degrees. A creature within its wander radius stands with probability 0.35 at each choice.
void DemoWorld::tick(std::vector<Message>& told) {
  walks_.tick(kTickMs, playerNews_);
  std::uniform_real_distribution<double> spread(0, kChoiceSpreadMs);
  std::uniform_int_distribution<int> direction(0, 239);
  std::bernoulli_distribution stands(0.35);
  for (Wanderer& creature : monsters_) {
    if (creature.angle != kStanding) {
      // The clients walk creatures into the same walls.
      const auto step = PasDeplacement::calculer(kMonsterSpeed, UnitesMonde::angleOctet(creature.angle), kTickMs);
      const auto end = walls_.adjust(creature.id, creature.x, creature.y, step.dx, step.dy);
      creature.x = static_cast<float>(end.x);
      creature.y = static_cast<float>(end.y);
    }
    // Creatures move on every tick but choose only when their decision time is due.
    if (lastTickMs_ < creature.nextDecisionMs) continue;
    creature.nextDecisionMs = lastTickMs_ + kFirstChoiceMs + spread(random_);
    const double awayX = creature.x - creature.homeX, awayY = creature.y - creature.homeY;
    if (std::hypot(awayX, awayY) > kWanderRadius) {
      // atan2(-awayY, -awayX) points from the creature back to its home, and dividing by
      // RADIAN_PAR_OCTET turns it into heading steps. Adding 240 before the modulo wraps negative
      // results: with steps of 1.5 degrees, -60 becomes 180.
      const double home = std::atan2(-awayY, -awayX) / UnitesMonde::RADIAN_PAR_OCTET;
      creature.angle = static_cast<std::uint8_t>((static_cast<int>(std::lround(home)) + 240) % 240);
    } else {
      creature.angle = stands(random_) ? kStanding : static_cast<std::uint8_t>(direction(random_));
    }
    // A heading is sent at every choice, even when the new one equals the old.
    told.push_back(heading(creature));
  }
}

}  // namespace lks::devserver
