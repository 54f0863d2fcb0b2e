// The demo world's entry sequence as bytes, written by hand from the world messages' layouts: the
// player's own mobile record field by field, and every other message read back with its layout to the
// last byte.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "devserver/protocol/message_codec.hpp"
#include "devserver/world/demo_world.hpp"
#include "tests/devserver/wire_bytes.hpp"

namespace lks::devserver {
namespace {

using namespace test::wire;

Bytes i16(std::int16_t v) { return u16(static_cast<std::uint16_t>(v)); }
Bytes f32(float v) { return i32(std::bit_cast<std::int32_t>(v)); }
Bytes raw(const std::string& bytes) { return Bytes(bytes.begin(), bytes.end()); }

const DemoClips kClips{"<joueur>", "<gluant>", "<marmite>"};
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

TEST(DemoWorld, EntryComesInTheWorldEntryOrder) {
  const auto messages = entryBytes();
  const std::vector<Bytes> codes{code(128, 111), code(128, 4), code(128, 37), code(128, 112), code(128, 1), code(128, 2)};
  ASSERT_EQ(messages.size(), codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(Bytes(messages[i].begin(), messages[i].begin() + 2), codes[i]) << i;
  EXPECT_EQ(messages[0], code(128, 111)) << "the loading step has no fields";
}

TEST(DemoWorld, PlayersOwnMobileIsAPlayerRecordWithItsCreatureAndSpeed) {
  const Bytes expected = code(128, 1) + u8(1) +                                                 // own mobile
                         u8(1) + i32(1000003) + u8(0) + u8(1) + u8(1) + u8(1) + u8(1) +         // player, moving, fades, right
                         str("Zoe") + u16(0) + u16(110) + u16(40) + u8(0) + f32(0) + f32(100) +  // name .. position
                         u8(0) + plainElement() + middle("<joueur>") +                          // shown
                         u8(0) + u8(0) + u8(0) + u16(0) + u8(0) + u16(0) + u8(0) + u8(0) + u8(0) + u8(0) +
                         u16(180);  // movement speed
  EXPECT_EQ(entryBytes()[4], expected);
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

  // The sector: no flat decorations, one static mobile of the base kind, with no speed after it.
  const Bytes pot = code(128, 112) + u16(0) + u16(1) + u8(0) + i32(100) + u8(1) + u8(0) + u8(0) + u8(0) + u8(1) +
                    str("") + u16(0) + u16(0) + u16(50) + u8(0) + f32(150) + f32(-150) + u8(0) + plainElement() +
                    middle("<marmite>") + u8(0) + u8(0) + u8(0) + u16(0) + u8(0) + u16(0) + u8(0) + u8(0) + u8(0) + u8(0);
  EXPECT_EQ(messages[3], pot);

  // The others: a count, then for each the own-mobile flag (off), an enemy's record and its speed.
  ASSERT_GE(messages[5].size(), 4u);
  const std::size_t count = static_cast<std::size_t>(messages[5][2] << 8 | messages[5][3]);
  EXPECT_GE(count, 1u);
  const Bytes monster = u8(0) + u8(0) + i32(2001) + u8(0) + u8(1) + u8(1) + u8(1) + u8(1) + str("Gluant") + u16(0) +
                        u16(50) + u16(36) + u8(0) + f32(-150) + f32(-120) + u8(0) + plainElement() + middle("<gluant>") +
                        u8(0) + u8(1) + u8(0) + u16(16) + u8(20) + u16(0) + u8(0) + u8(0) + u8(0) + u8(0) + u16(60);
  EXPECT_EQ(Bytes(messages[5].begin() + 4, messages[5].begin() + 4 + static_cast<std::ptrdiff_t>(monster.size())), monster);
  EXPECT_EQ(messages[5].size(), 4 + count * monster.size()) << "every creature's record has the same length";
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

TEST(DemoWorld, CreaturesStandForTheFirstSecondThenWanderAsTheirHeadingsSay) {
  EXPECT_TRUE(wander(3, 950).empty()) << "nothing before the first second";
  const auto headings = wander(3, 60000);
  ASSERT_GE(headings.size(), 30u) << "each of the three creatures changes its mind every 1 to 3 seconds";

  // Between two headings of one creature it walked at 60 units a second in the first one's direction
  // (angle × 1.5 degrees, 0 towards +x and 60 towards +y), or stood for 255.
  std::map<std::int32_t, Heading> previous;
  int walks = 0, stands = 0;
  for (const Heading& h : headings) {
    EXPECT_TRUE(h.angle == 255 || h.angle < 240) << h.angle;
    EXPECT_TRUE(h.id >= 2001 && h.id <= 2003) << h.id;
    if (const auto it = previous.find(h.id); it != previous.end()) {
      const Heading& p = it->second;
      const double walked = p.angle == 255 ? 0 : 60 * (h.atMs - p.atMs) / 1000;
      const double radians = p.angle * 3.14159265358979 / 120;
      EXPECT_NEAR(h.x, p.x + walked * std::cos(radians), 0.05) << h.id << " at " << h.atMs;
      EXPECT_NEAR(h.y, p.y + walked * std::sin(radians), 0.05) << h.id << " at " << h.atMs;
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
  std::size_t walking = 0;
  for (const auto& [id, heading] : last) {
    if (heading.fields[3].integer == 255) continue;
    ++walking;
    // Sent again with the creature's position now, further along its way.
    const auto it = std::find_if(entry.begin() + 6, entry.end(), [&](const Message& m) { return m.fields[0].integer == id; });
    ASSERT_NE(it, entry.end()) << id;
    EXPECT_EQ(it->fields[3].integer, heading.fields[3].integer);
  }
  EXPECT_EQ(entry.size(), 6 + walking);
}

}  // namespace
}  // namespace lks::devserver
