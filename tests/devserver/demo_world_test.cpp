// The demo world's entry sequence as bytes, written by hand from the world messages' layouts: the
// player's own mobile record field by field, and every other message read back with its layout to the
// last byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "devserver/protocol/message_codec.hpp"
#include "devserver/world/demo_world.hpp"
#include "tests/devserver/wire_bytes.hpp"

namespace lks::devserver {
namespace {

using namespace test::wire;

Bytes raw(const std::string& bytes) { return Bytes(bytes.begin(), bytes.end()); }

const DemoClips kClips{"<joueur>", "<gluant>", "<marmite>", "<arbre>", "<palissade>", "<buisson>", "<rocher>", "<herbe>", "<eau>", "<canopee>", "<lueur>",
                       {"<tomate>", "<oignon>", "<salade>"}};
const Player kPlayer{1000003, "Zoe", 0, false, {}};

std::vector<Bytes> entryBytes() {
  std::vector<Bytes> out;
  for (const Message& message : DemoWorld(kClips, 7).entry(kPlayer)) out.push_back(encodeMessage(message));
  return out;
}

// A plain common element record: ordinary light, still, not mirrored, not turned, no tint, no sound.
Bytes plainElement() { return u8(0) + u8(0) + u8(0) + u8(0) + u8(0) + u8(0); }

// Light, creature (when given), look, postures, both weapons, inner clips; then ally .. interactions.
Bytes middle(const std::string& creature) {
  return u8(0) + u8(1) + raw(creature) + u8(0) + u8(0) + u8(0) + u8(0) + u8(0);
}

// A weapon record with no charges, cast time, sounds, posture or attacks, and one appearance piece.
Bytes weapon(std::uint8_t kind, std::uint16_t code, const std::string& slot, std::int16_t x, std::int16_t y) {
  return u8(kind) + u16(code) + u8(0) + u8(0) + u8(0) + u8(0) + i32(0) + u16(0) + u8(0) + u8(0) +
         u8(1) + u16(code) + u8(0) + u8(1) + str(slot) + i16(x) + i16(y) + u8(0);
}

// The player's clothes (a cap, a jerkin and boots: four slots of one piece each), its shield in the
// left hand and its sword in the right.
Bytes dressedPlayer() {
  return u8(0) + u8(1) + raw("<joueur>") +
         u8(1) + u8(4) + str("tete") + u8(1) + u16(100) + i16(24) + i16(52) + str("corps") + u8(1) + u16(102) + i16(20) +
         i16(38) + str("jambe1") + u8(1) + u16(103) + i16(7) + i16(3) + str("jambe2") + u8(1) + u16(103) + i16(7) +
         i16(3) +
         u8(0) +                                           // postures
         u8(1) + weapon(4, 201, "arme2", 15, 15) +         // left
         u8(1) + weapon(1, 200, "arme1", 8, 40) + u8(0);  // right, inner clips
}

// Where the message of code (128, low) stands in the entry, or the entry's size.
std::size_t indexOf(const std::vector<Bytes>& messages, std::uint8_t low) {
  for (std::size_t i = 0; i < messages.size(); ++i) {
    if (messages[i][0] == 128 && messages[i][1] == low) return i;
  }
  return messages.size();
}

TEST(DemoWorld, EntryComesInTheWorldEntryOrder) {
  const auto messages = entryBytes();
  ASSERT_GE(messages.size(), 6u);
  EXPECT_EQ(messages[0], code(128, 111)) << "the loading step has no fields";
  EXPECT_EQ(Bytes(messages[1].begin(), messages[1].begin() + 2), code(128, 4));
  EXPECT_EQ(Bytes(messages[2].begin(), messages[2].begin() + 2), code(128, 37));
  // Then the sectors, the own mobile and the others, the three creatures' health and the pot's
  // contents and cooking time, which end the entry while every creature stands.
  std::size_t i = 3;
  while (i < messages.size() && messages[i][1] == 112) ++i;
  EXPECT_GE(i - 3, 100u) << "many sectors";
  ASSERT_EQ(messages.size(), i + 7);
  const std::uint8_t after[] = {1, 2, 17, 17, 17, 64, 101};
  for (std::size_t k = 0; k < std::size(after); ++k) {
    EXPECT_EQ(Bytes(messages[i + k].begin(), messages[i + k].begin() + 2), code(128, after[k])) << k;
  }
}

TEST(DemoWorld, CreaturesShowTheirHealthAndThePotCooks) {
  const auto messages = entryBytes();
  const std::size_t first = indexOf(messages, 17);
  ASSERT_LE(first + 5, messages.size());
  // (128, 17) i32 mobile, u16 health, u16 previous, u16 maximum, u8 bars: one, two and three bars.
  for (std::uint8_t k = 0; k < 3; ++k) {
    EXPECT_EQ(messages[first + k], code(128, 17) + i32(2001 + k) + u16(200) + u16(200) + u16(200) + u8(k + 1));
  }
  // (128, 64) i32 pot, u8 recipe, u8 count, then type and picture pairs; (128, 101) i32 pot, u16
  // remaining, u16 total (tenths of a second), bool cleaning.
  EXPECT_EQ(messages[first + 3], code(128, 64) + i32(100) + u8(1) + u8(2) + u8(0) + u8(1) + u8(1) + u8(2));
  EXPECT_EQ(messages[first + 4], code(128, 101) + i32(100) + u16(600) + u16(600) + u8(0));
}

// A player's mobile record at the spawn point, then its movement speed.
Bytes playerAndSpeed(std::int32_t id, const std::string& name) {
  return u8(1) + i32(id) + u8(0) + u8(1) + u8(1) + u8(1) + u8(1) +         // player, moving, fades, right
         str(name) + u16(0) + u16(110) + u16(40) + u8(0) + f32(0) + f32(100) +  // name .. position
         u8(0) + plainElement() + dressedPlayer() +                              // shown
         u8(0) + u8(0) + u8(0) + u16(0) + u8(0) + u16(0) + u8(0) + u8(0) + u8(0) + u8(0) +
         u16(180);  // movement speed
}

TEST(DemoWorld, PlayersOwnMobileIsAPlayerRecordWithItsCreatureAndSpeed) {
  const auto messages = entryBytes();
  ASSERT_LT(indexOf(messages, 1), messages.size());
  EXPECT_EQ(messages[indexOf(messages, 1)], code(128, 1) + u8(1) + playerAndSpeed(1000003, "Zoe"));
}

TEST(DemoWorld, OtherPlayersComeFirstAmongTheOthersAndLeaveByTheirIdentifier) {
  DemoWorld world(kClips, 7);
  std::vector<Bytes> messages;
  for (const Message& message : world.entry(kPlayer, {Player{12, "Remy", 0, true, {}}})) messages.push_back(encodeMessage(message));
  const Bytes& list = messages.at(indexOf(messages, 2));
  const Bytes remy = u8(0) + playerAndSpeed(12, "Remy");
  ASSERT_GE(list.size(), 4 + remy.size());
  EXPECT_EQ(Bytes(list.begin(), list.begin() + 4), code(128, 2) + u16(1 + 3 + 5))
      << "Remy, the three creatures, two characters and three ingredients";
  EXPECT_EQ(Bytes(list.begin() + 4, list.begin() + 4 + static_cast<std::ptrdiff_t>(remy.size())), remy);
  // (128, 19) i32 mobile
  EXPECT_EQ(encodeMessage(DemoWorld::departure(Player{12, "Remy", 0, true, {}})), code(128, 19) + i32(12));
}

// Each message read with the layout of its code, to its last byte.
TEST(DemoWorld, EveryMessageReadsToItsLastByteWithItsLayout) {
  const auto messages = entryBytes();
  std::size_t unread = 1;

  const auto world = decodeMessage(messages[1], parseLayout("i32 u16"), unread);
  const auto walls = world.fields[1].integer;
  EXPECT_GE(walls, 4) << "the yard has walls";
  EXPECT_EQ(unread, static_cast<std::size_t>(walls) * (4 + 4 * 2));

  const auto options = decodeMessage(messages[2], parseLayout("float float i32 i32 i32"), unread);
  const auto rectangles = options.fields[4].integer;
  EXPECT_EQ(rectangles, 1) << "a light rectangle";
  std::string layout = "float float i32 i32 i32";
  for (int i = 0; i < rectangles; ++i) layout += " i32 i32 i32 i32 i32 i16";
  layout += " i32 i32 i16 i16 i16 i16 u8";
  const auto read = decodeMessage(messages[2], parseLayout(layout), unread);
  EXPECT_EQ(unread, 0u);
  EXPECT_EQ(read.fields.back().integer, 0) << "no extra music";

  // The others: a count, then for each the own-mobile flag (off), an enemy's record (with the creature
  // sounds of code 1) and its speed.
  const Bytes& list = messages.at(indexOf(messages, 2));
  ASSERT_GE(list.size(), 4u);
  const std::size_t count = static_cast<std::size_t>(list[2] << 8 | list[3]);
  EXPECT_GE(count, 1u);
  const Bytes monster = u8(0) + u8(0) + i32(2001) + u8(0) + u8(1) + u8(1) + u8(1) + u8(1) + str("Gluant") + u16(0) +
                        u16(50) + u16(36) + u8(0) + f32(-150) + f32(-120) + u8(0) + plainElement() + middle("<gluant>") +
                        u8(0) + u8(1) + u8(0) + u16(16) + u8(20) + u16(1) + u8(0) + u8(0) + u8(0) + u8(0) + u16(60);
  EXPECT_EQ(Bytes(list.begin() + 4, list.begin() + 4 + static_cast<std::ptrdiff_t>(monster.size())), monster);

  const std::pair<std::uint8_t, const char*> news[] = {
      {17, "i32 u16 u16 u16 u8"}, {64, "i32 u8 u8 u8 u8 u8 u8"}, {101, "i32 u16 u16 bool"}};
  for (const auto& [low, layout] : news) {
    SCOPED_TRACE(layout);
    decodeMessage(messages.at(indexOf(messages, low)), parseLayout(layout), unread);
    EXPECT_EQ(unread, 0u);
  }
}

// A creature's change of mind as the players read it: (128, 7) i32 mobile, float x, float y, u8 angle.
struct Heading {
  double atMs;
  std::int32_t id;
  double x, y;
  int angle;
};

std::vector<Heading> wander(std::uint32_t seed, double untilMs) {
  DemoWorld world(kClips, seed);
  std::vector<Heading> out;
  for (double now = 0; now <= untilMs; now += DemoWorld::kTickMs) {
    for (const Message& message : world.advanceTo(now)) {
      std::size_t unread = 1;
      const auto read = decodeMessage(encodeMessage(message), parseLayout("i32 float float u8"), unread);
      EXPECT_EQ(unread, 0u);
      EXPECT_EQ(message.high * 256 + message.low, 128 * 256 + 7);
      out.push_back({now, static_cast<std::int32_t>(read.fields[0].integer), read.fields[1].real, read.fields[2].real,
                     static_cast<int>(read.fields[3].integer)});
    }
  }
  return out;
}

// Whether the straight way from a to b meets one of the yard's walls: the square of side 600 around
// the origin with its gate, x from -40 to 40, open in the south wall.
bool meetsAYardWall(double ax, double ay, double bx, double by) {
  const std::array<std::array<double, 4>, 5> walls{{{-300, -300, 300, -300}, {300, -300, 300, 300}, {300, 300, 40, 300},
                                                   {-40, 300, -300, 300}, {-300, 300, -300, -300}}};
  for (const auto& [x1, y1, x2, y2] : walls) {
    const double d = (bx - ax) * (y2 - y1) - (by - ay) * (x2 - x1);
    if (d == 0) continue;
    const double t = ((x1 - ax) * (y2 - y1) - (y1 - ay) * (x2 - x1)) / d;
    const double u = ((x1 - ax) * (by - ay) - (y1 - ay) * (bx - ax)) / d;
    if (t >= 0 && t <= 1 && u >= 0 && u <= 1) return true;
  }
  return false;
}

TEST(DemoWorld, CreaturesStandForTheFirstSecondThenWanderAsTheirHeadingsSay) {
  EXPECT_TRUE(wander(3, 950).empty()) << "nothing before the first second";
  const auto headings = wander(3, 60000);
  ASSERT_GE(headings.size(), 30u) << "each of the three creatures changes its mind every 1 to 3 seconds";

  // Between two headings of one creature it walked at 60 units a second in the first one's direction
  // (angle × 1.5 degrees, 0 towards +x and 60 towards +y), or stood for 255. A walk that a yard wall
  // was in the way of ends on the near side of it, no farther than the walk would have gone.
  std::map<std::int32_t, Heading> previous;
  int walks = 0, stands = 0;
  for (const Heading& h : headings) {
    EXPECT_TRUE(h.angle == 255 || h.angle < 240) << h.angle;
    EXPECT_TRUE(h.id >= 2001 && h.id <= 2003) << h.id;
    if (const auto it = previous.find(h.id); it != previous.end()) {
      const Heading& p = it->second;
      const double walked = p.angle == 255 ? 0 : 60 * (h.atMs - p.atMs) / 1000;
      const double radians = p.angle * 3.14159265358979 / 120;
      const double freeX = p.x + walked * std::cos(radians), freeY = p.y + walked * std::sin(radians);
      if (meetsAYardWall(p.x, p.y, freeX, freeY)) {
        EXPECT_FALSE(meetsAYardWall(p.x, p.y, h.x, h.y)) << h.id << " at " << h.atMs;
        EXPECT_LE(std::hypot(h.x - p.x, h.y - p.y), walked + 0.05) << h.id << " at " << h.atMs;
      } else {
        EXPECT_NEAR(h.x, freeX, 0.05) << h.id << " at " << h.atMs;
        EXPECT_NEAR(h.y, freeY, 0.05) << h.id << " at " << h.atMs;
      }
      const double gap = h.atMs - p.atMs;
      EXPECT_TRUE(gap >= 1000 && gap <= 3050) << gap;
    }
    previous[h.id] = h;
    (h.angle == 255 ? stands : walks)++;
  }
  EXPECT_GT(walks, 0);
  EXPECT_GT(stands, 0);
}

TEST(DemoWorld, CreaturesStayNearTheirHomesAndTheSeedDecidesTheirWalks) {
  const std::map<std::int32_t, std::pair<double, double>> homes{{2001, {-150, -120}}, {2002, {160, 120}}, {2003, {-120, 180}}};
  const auto headings = wander(11, 120000);
  for (const Heading& h : headings) {
    // Past 120 units a creature turns home at its next choice, at most 3 s of walking later.
    const auto& [x, y] = homes.at(h.id);
    EXPECT_LE(std::hypot(h.x - x, h.y - y), 120 + 60 * 3 + 1) << h.id << " at " << h.atMs;
  }
  const auto same = [](const std::vector<Heading>& a, const std::vector<Heading>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Heading& p, const Heading& q) {
      return p.atMs == q.atMs && p.id == q.id && p.angle == q.angle && p.x == q.x && p.y == q.y;
    });
  };
  const auto once = wander(11, 20000);
  EXPECT_TRUE(same(once, wander(11, 20000))) << "the same seed, the same walks";
  EXPECT_FALSE(same(once, wander(12, 20000))) << "another seed, other walks";
}

TEST(DemoWorld, ANewcomerSeesWhereTheWalkingCreaturesAreAndWhereTheyHead) {
  DemoWorld world(kClips, 5);
  std::map<std::int32_t, Message> last;
  for (double now = 0; now <= 10000; now += DemoWorld::kTickMs) {
    for (const Message& message : world.advanceTo(now)) last[static_cast<std::int32_t>(message.fields[0].integer)] = message;
  }
  const auto entry = world.entry(kPlayer);
  const auto list = std::find_if(entry.begin(), entry.end(), [](const Message& m) { return m.low == 2; });
  ASSERT_NE(list, entry.end());
  const auto isHeading = [](const Message& m) { return m.low == 7; };
  std::size_t walking = 0;
  for (const auto& [id, heading] : last) {
    if (heading.fields[3].integer == 255) continue;
    ++walking;
    // Sent again with the creature's position now, further along its way.
    const auto it = std::find_if(list + 1, entry.end(), [&](const Message& m) { return isHeading(m) && m.fields[0].integer == id; });
    ASSERT_NE(it, entry.end()) << id;
    EXPECT_EQ(it->fields[3].integer, heading.fields[3].integer);
  }
  EXPECT_EQ(static_cast<std::size_t>(std::count_if(list + 1, entry.end(), isHeading)), walking);
}

// Reads the demo map's records from the bytes, following the records' layouts; it knows only the
// fields the demo uses and fails the test on any other.
class RecordReader {
 public:
  explicit RecordReader(const Bytes& bytes, std::size_t at = 2) : b_(bytes), at_(at) {}

  struct Decoration {
    std::int32_t id;
    int sortIndex;
    std::string picture;
    float x, y;
    int light, wind, layer;
  };
  struct Mobile {
    int type;
    std::int32_t id;
    bool isStatic;
    float x, y;
    int wind;
    std::string creature;
    bool seeThrough;
  };

  std::uint32_t n8() { return b_.at(at_++); }
  std::uint32_t n16() { return n8() << 8 | n8(); }
  std::uint32_t n32() { return n16() << 16 | n16(); }
  float f32() { return std::bit_cast<float>(n32()); }
  bool done() const { return at_ == b_.size(); }

  Decoration decoration() {
    Decoration d{};
    d.id = static_cast<std::int32_t>(n32());
    d.sortIndex = static_cast<int>(n16());
    d.picture = clip();
    d.x = f32();
    d.y = f32();
    std::tie(d.light, d.wind) = common();
    d.layer = static_cast<int>(n8());
    return d;
  }

  Mobile mobile() {
    Mobile m{};
    m.type = static_cast<int>(n8());
    m.id = static_cast<std::int32_t>(n32());
    m.isStatic = n8();
    for (int i = 0; i < 4; ++i) n8();  // collisions, fade in, fade out, facing right
    const std::uint32_t name = n16();
    at_ += name;
    for (int i = 0; i < 3; ++i) n16();  // title, name height, shadow width
    n8();                               // layer
    m.x = f32();
    m.y = f32();
    EXPECT_EQ(n8(), 0u) << "shown";
    m.wind = common().second;
    EXPECT_EQ(n8(), 0u) << "no light";
    if (n8()) m.creature = clip();
    for (const char* none : {"look", "postures", "left weapon", "right weapon", "inner clips"}) EXPECT_EQ(n8(), 0u) << none;
    for (int i = 0; i < 3; ++i) n8();  // ally, enemy, combat
    n16();                             // inner radius
    n8();                              // attack range
    EXPECT_EQ(n16(), 0u) << "no sound library";
    n8();  // editor only
    m.seeThrough = n8();
    EXPECT_EQ(n8(), 0u) << "no ground sprites";
    EXPECT_EQ(n8(), 0u) << "no interactions";
    return m;
  }

 private:
  // Light, wind; then not mirrored, not turned, no tint, no sound.
  std::pair<int, int> common() {
    const int light = static_cast<int>(n8()), wind = static_cast<int>(n8());
    for (const char* none : {"mirrored", "rotation", "tint", "sound"}) EXPECT_EQ(n8(), 0u) << none;
    return {light, wind};
  }
  // One of the test's stand-in clip records, which all start with "<" and end with ">".
  std::string clip() {
    EXPECT_EQ(b_.at(at_), '<');
    const std::size_t end = std::find(b_.begin() + static_cast<std::ptrdiff_t>(at_), b_.end(), '>') - b_.begin();
    std::string out(b_.begin() + static_cast<std::ptrdiff_t>(at_), b_.begin() + static_cast<std::ptrdiff_t>(end) + 1);
    at_ = end + 1;
    return out;
  }

  const Bytes& b_;
  std::size_t at_;
};

int sectorCoordinate(double c) { return static_cast<int>(std::trunc(c / 200)); }

TEST(DemoWorld, TheMapSpreadsGroundWaterTreesAndLightOverManySectors) {
  const auto messages = entryBytes();
  std::vector<RecordReader::Decoration> decorations;
  std::vector<RecordReader::Mobile> mobiles;
  int sectors = 0;
  for (const Bytes& message : messages) {
    if (message[1] != 112) continue;
    ++sectors;
    RecordReader reader(message);
    std::vector<std::pair<double, double>> places;
    for (std::uint32_t n = reader.n16(), i = 0; i < n; ++i) {
      decorations.push_back(reader.decoration());
      places.emplace_back(decorations.back().x, decorations.back().y);
    }
    for (std::uint32_t n = reader.n16(), i = 0; i < n; ++i) {
      mobiles.push_back(reader.mobile());
      places.emplace_back(mobiles.back().x, mobiles.back().y);
    }
    EXPECT_TRUE(reader.done()) << "a sector's records end its message";
    ASSERT_FALSE(places.empty());
    for (const auto& [x, y] : places) {
      EXPECT_EQ(sectorCoordinate(x), sectorCoordinate(places.front().first)) << "one sector a message";
      EXPECT_EQ(sectorCoordinate(y), sectorCoordinate(places.front().second)) << "one sector a message";
    }
  }
  EXPECT_GE(sectors, 100);

  // Grass tiles of 400 units cover at least 3000 × 3000 units; water tiles lie on the water layer.
  float left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  int water = 0, canopies = 0, lights = 0;
  for (const auto& d : decorations) {
    if (d.picture == "<herbe>") {
      EXPECT_EQ(d.layer, 0);
      left = std::min(left, d.x - 200), right = std::max(right, d.x + 200);
      top = std::min(top, d.y - 200), bottom = std::max(bottom, d.y + 200);
    }
    if (d.picture == "<eau>") {
      ++water;
      EXPECT_EQ(d.layer, 1);
      EXPECT_GT(d.sortIndex, 0) << "drawn over the grass";
    }
    if (d.picture == "<canopee>") {
      ++canopies;
      EXPECT_EQ(d.wind, 2) << "a canopy sways";
    }
    if (d.light == 1) {
      ++lights;
      EXPECT_EQ(d.picture, "<lueur>");
    }
  }
  EXPECT_GE(right - left, 3000);
  EXPECT_GE(bottom - top, 3000);
  EXPECT_GE(water, 1);
  EXPECT_EQ(lights, 1) << "a light decoration";

  // The world's walls: i32 background, u16 count, then each: i32 identifier, i16 x1, y1, x2, y2.
  const Bytes& world = messages[1];
  RecordReader walls(world);
  walls.n32();
  std::vector<std::array<double, 4>> segments;
  for (std::uint32_t n = walls.n16(), i = 0; i < n; ++i) {
    walls.n32();
    std::array<double, 4> s{};
    for (double& c : s) c = static_cast<std::int16_t>(walls.n16());
    segments.push_back(s);
  }
  const auto onAWall = [&](double x, double y) {
    for (const auto& [x1, y1, x2, y2] : segments) {
      const double length = std::hypot(x2 - x1, y2 - y1);
      const double t = std::clamp(((x - x1) * (x2 - x1) + (y - y1) * (y2 - y1)) / (length * length), 0.0, 1.0);
      if (std::hypot(x - (x1 + t * (x2 - x1)), y - (y1 + t * (y2 - y1))) < 0.5) return true;
    }
    return false;
  };

  // Still trees, each under its canopy, none in the yard; the fence along the yard's walls; the cooking pot.
  // By the spawn, inside the yard: three swaying bushes, a tree whose crown breathes and a boulder to
  // walk behind.
  int trees = 0, pots = 0, fences = 0, bushes = 0, breathing = 0, boulders = 0;
  for (const auto& m : mobiles) {
    EXPECT_TRUE(m.isStatic);
    EXPECT_EQ(m.seeThrough, m.creature == "<rocher>");
    if (m.creature == "<buisson>") {
      ++bushes;
      EXPECT_EQ(m.wind, 1) << "a bush sways";
    } else if (m.wind == 2) {
      ++breathing;
      EXPECT_EQ(m.creature, "<arbre>");
    } else if (m.creature == "<rocher>") {
      ++boulders;
    } else if (m.creature == "<arbre>") {
      ++trees;
      EXPECT_FALSE(std::abs(m.x) < 300 && std::abs(m.y) < 300) << "a tree in the yard at " << m.x << ", " << m.y;
    }
    if (m.creature == "<marmite>") {
      ++pots;
      EXPECT_EQ(m.type, 11) << "a cooking pot";
    } else {
      EXPECT_EQ(m.type, 0) << "a base mobile";
    }
    if (m.creature == "<palissade>") {
      ++fences;
      EXPECT_TRUE(onAWall(m.x, m.y)) << "a fence off the walls at " << m.x << ", " << m.y;
    }
  }
  EXPECT_GE(fences, 50) << "the yard's walls are 2320 units long";
  EXPECT_GE(trees, 30);
  EXPECT_EQ(canopies, trees);
  EXPECT_EQ(pots, 1);
  EXPECT_EQ(bushes, 3);
  EXPECT_EQ(breathing, 1);
  EXPECT_EQ(boulders, 1);
}

}  // namespace
}  // namespace lks::devserver
