// The devserver's stable and promo code, handler by handler, with a client that has no socket: pets
// called out, called back and renamed, requests for pets that do not exist, and the demo code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/players/demo_promo_codes.hpp"
#include "devserver/players/demo_stable.hpp"
#include "devserver/protocol/message_text.hpp"
#include "tests/devserver/recording_client.hpp"

namespace lks::devserver {
namespace {

using test::RecordingClient;

// One dispatcher holds both the stable's handlers and the promo code's, so handle can reach
// either; "CLIP" is the clip whose bytes appear in the expected stable and reward messages.
class DemoStableTest : public ::testing::Test {
 protected:
  DemoStableTest() : stable("CLIP") {
    stable.registerProtocol(dispatcher);
    registerPromoCodeProtocol(dispatcher);
    zoe.player = Player{7, "Zoe", 0, false, {}};
  }
  // The client's request in readable form; what the handler answered or logged.
  std::vector<std::string> handle(const std::string& message) {
    // Cleared first, so each call returns only what this one request sent or logged.
    zoe.events.clear();
    const Message m = parseMessage(message);
    // A request with no registered handler fails the expectation and yields an empty event list
    // rather than crashing.
    const auto* entry = dispatcher.find(m.high, m.low);
    EXPECT_NE(entry, nullptr) << message;
    if (entry) entry->handler(m, zoe);
    return zoe.events;
  }
  // The expected stable listing: three pets, each with its name and the clip, the second name
  // replaceable after a rename, and the final u16 the index of the pet out, 65535 when none is.
  static std::string stableWithOut(const char* out, const char* second = "Caillou") {
    return std::string("send (128, 62) i32 3, u8 3, str \"Noisette\", hex \"434c4950\", u8 3, str \"") + second +
           "\", hex \"434c4950\", u8 3, str \"Plume\", hex \"434c4950\", u16 " + out;
  }

  Dispatcher dispatcher;
  DemoStable stable;
  RecordingClient zoe;
};

TEST_F(DemoStableTest, PetsAreCalledOutCalledBackAndRenamedAndTheStableShowsIt) {
  ASSERT_TRUE(stable.command("/stable", zoe));
  EXPECT_EQ(zoe.events, std::vector<std::string>{stableWithOut("65535")}) << "no pet out at first";
  const struct {
    const char* request;
    std::vector<std::string> answer;
  } steps[] = {
      {"(144, 10) u16 2", {"send (128, 103) u16 2"}},
      {"(144, 36)", {"send (128, 103) u16 65535"}},
      {"(144, 10) u16 1", {"send (128, 103) u16 1"}},
      {"(144, 11) u16 1, str \"  Galet \"", {"send (128, 63) u16 1, str \"Galet\""}},
      {"(144, 11) u16 1, str \"   \"", {"an empty name for a pet: refused"}},
      {"(144, 10) u16 3", {"a request for pet 3, who does not exist: dropped"}},
      {"(144, 11) u16 9, str \"Rex\"", {"a request for pet 9, who does not exist: dropped"}},
  };
  // The steps run in order and share the stable's state: pet 2 out, (144, 36) calls it back, pet 1
  // out, pet 1 renamed with its spaces trimmed, a blank name refused; indices 3 and 9 are past the
  // three pets 0 to 2 and are dropped.
  for (const auto& s : steps) EXPECT_EQ(handle(s.request), s.answer) << s.request;
  zoe.events.clear();
  stable.command("/stable", zoe);
  // The listing now shows pet 1 out under its new name, so the calls above changed the stable
  // itself.
  EXPECT_EQ(zoe.events, std::vector<std::string>{stableWithOut("1", "Galet")});
  // A command the stable does not own returns false.
  EXPECT_FALSE(stable.command("/stables", zoe));
}

TEST_F(DemoStableTest, APetRewardIsABurstOfOneRewardOfKindTwoDrawnWithThePetsClip) {
  ASSERT_TRUE(stable.command("/reward pet", zoe));
  EXPECT_EQ(zoe.events, std::vector<std::string>{"send (128, 94) u8 1, u8 2, u8 3, hex \"434c4950\""});
  zoe.events.clear();
  // A bare "/reward" is left for other handlers: false and no events.
  EXPECT_FALSE(stable.command("/reward", zoe)) << "the other bursts are the panel commands'";
  EXPECT_TRUE(zoe.events.empty());
}

TEST_F(DemoStableTest, TheDemoCodeAnswersWithTwoItemsAndAnyOtherWithAnError) {
  const struct {
    const char* code;
    std::string answer;
  } cas[] = {
      {"LARKSPUR", "send (66, 34) i32 2, i32 101, i32 2, str \"Larkspur cape\", i32 102, i32 4, str \"Trail lantern\""},
      {"larkspur", "send (66, 34) i32 2, i32 101, i32 2, str \"Larkspur cape\", i32 102, i32 4, str \"Trail lantern\""},
      {"NOPE", "send (66, 34) i32 -1, str \"unknown promo code\""},
      {"", "send (66, 34) i32 -1, str \"unknown promo code\""},
  };
  // The code is matched without regard to case; an unknown or empty code gets -1 and an error
  // text.
  for (const auto& c : cas) {
    EXPECT_EQ(handle(std::string("(66, 33) u8 7, str \"") + c.code + "\""), std::vector<std::string>{c.answer}) << c.code;
  }
}

}  // namespace
}  // namespace lks::devserver
