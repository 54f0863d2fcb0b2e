#include "devserver/world/demo_world.hpp"

#include <array>
#include <cstdint>

#include "content/tools/clips/clip_writer.hpp"
#include "devserver/world/mobile_record.hpp"

namespace lks::devserver {
namespace {

constexpr std::uint8_t kGame = 128;
constexpr std::uint8_t kLoadingStep = 111;
constexpr std::uint8_t kWorld = 4;
constexpr std::uint8_t kWorldOptions = 37;
constexpr std::uint8_t kSector = 112;
constexpr std::uint8_t kNewMobile = 1;
constexpr std::uint8_t kMobileList = 2;

constexpr std::int32_t kGrass = 0x3F6B2A;
constexpr std::int32_t kAmbientLight = 0x9090A0;
constexpr float kSpawnX = 0, kSpawnY = 100;
constexpr std::uint16_t kPlayerSpeed = 180;
constexpr std::uint16_t kMonsterSpeed = 60;

struct Wall {
  std::int16_t x1, y1, x2, y2;
};
// The yard: 600 units square around the origin, its gate in the south wall.
constexpr std::array<Wall, 5> kYard{{{-300, -300, 300, -300},
                                     {300, -300, 300, 300},
                                     {300, 300, 40, 300},
                                     {-40, 300, -300, 300},
                                     {-300, 300, -300, -300}}};

Field i16(std::int64_t value) { return integerField(FieldType::I16, value); }
Field i32(std::int64_t value) { return integerField(FieldType::I32, value); }
Field u16(std::int64_t value) { return integerField(FieldType::U16, value); }

std::string fileBytes(const std::filesystem::path& path) {
  const auto record = content::writeClipRecord(path);
  return {record.begin(), record.end()};
}

Message world() {
  Message message{kGame, kWorld, {i32(kGrass), u16(kYard.size())}};
  std::int32_t id = 1;
  for (const Wall& wall : kYard) message.fields.insert(message.fields.end(), {i32(id++), i16(wall.x1), i16(wall.y1), i16(wall.x2), i16(wall.y2)});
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

DemoClips DemoClips::read(const std::filesystem::path& folder) {
  return {fileBytes(folder / "perso.clip"), fileBytes(folder / "monstres" / "gluant.clip"), fileBytes(folder / "marmite.clip")};
}

std::vector<Message> DemoWorld::entry(const Player& player) const {
  std::vector<Message> messages{Message{kGame, kLoadingStep, {}}, world(), options()};

  // The yard's sector: no flat decorations, the cooking pot.
  MobileRecord pot{.id = 100, .isStatic = true, .collides = false, .fadesIn = false, .fadesOut = false,
                   .name = "", .shadowWidth = 50, .x = 150, .y = -150, .creature = clips_.pot};
  Message sector{kGame, kSector, {u16(0), u16(1)}};
  pot.appendTo(sector.fields);
  messages.push_back(std::move(sector));

  MobileRecord own{.type = 1, .id = player.id, .name = player.name, .nameHeight = 110, .shadowWidth = 40,
                   .x = kSpawnX, .y = kSpawnY, .creature = clips_.player};
  Message mobile{kGame, kNewMobile, {boolField(true)}};
  own.appendTo(mobile.fields);
  mobile.fields.push_back(u16(kPlayerSpeed));
  messages.push_back(std::move(mobile));

  constexpr std::array<std::array<float, 2>, 3> kMonsters{{{-150, -120}, {160, 120}, {-120, 180}}};
  Message others{kGame, kMobileList, {u16(kMonsters.size())}};
  std::int32_t id = 2001;
  for (const auto& [x, y] : kMonsters) {
    MobileRecord monster{.id = id++, .name = "Gluant", .nameHeight = 50, .shadowWidth = 36, .x = x, .y = y,
                         .creature = clips_.monster, .enemy = true, .innerRadius = 16, .attackRange = 20};
    others.fields.push_back(boolField(false));
    monster.appendTo(others.fields);
    others.fields.push_back(u16(kMonsterSpeed));
  }
  messages.push_back(std::move(others));
  return messages;
}

void DemoWorld::enter(ClientContext& client) const {
  if (!client.player) return;
  for (const Message& message : entry(*client.player)) client.send(message);
}

}  // namespace lks::devserver
