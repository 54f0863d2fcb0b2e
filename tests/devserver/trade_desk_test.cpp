// The devserver's inventories and trades, handler by handler, with clients that have no socket and a
// clock the test advances: Bob's scripted trade, a trade relayed between two players, and requests
// that name no trade.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devserver/players/account_store.hpp"
#include "devserver/players/lobby.hpp"
#include "devserver/protocol/message_text.hpp"
#include "devserver/trade/trade_desk.hpp"
#include "tests/devserver/recording_client.hpp"

namespace lks::devserver {
namespace {

using test::RecordingClient;
using namespace std::chrono_literals;

// Zoe's demo inventory as message text: a u8 count of 4, then for each item a u16 id, an i32 icon
// and its name; it ends every expected trade state and the inventory reply.
const std::string kZoeItems =
    "u8 4, u16 1, i32 1, str \"Feather hat\", u16 2, i32 2, str \"Red cape\", u16 3, i32 3, str \"Leather boots\", "
    "u16 4, i32 4, str \"Lantern\"";

// The expected (86, 139) state: session, requester, target, then three flags; in the relayed trade
// the first two swap between the two players, so they are read from the receiver's side.
std::string state(int session, int requester, int target, bool self, bool other, bool finalising) {
  const auto b = [](bool v) { return v ? std::string("true") : std::string("false"); };
  return "send (86, 139) i32 " + std::to_string(session) + ", i32 " + std::to_string(requester) + ", i32 " +
         std::to_string(target) + ", bool " + b(self) + ", bool " + b(other) + ", bool " + b(finalising) + ", " +
         kZoeItems;
}

// The expected (86, 140) item line: session, the player who offered it, item id, icon, name and
// quantity.
std::string item(int session, int sender, int id, int icon, const char* name, int quantity) {
  return "send (86, 140) i32 " + std::to_string(session) + ", i32 " + std::to_string(sender) + ", u16 " +
         std::to_string(id) + ", i32 " + std::to_string(icon) + ", str \"" + name + "\", u8 " + std::to_string(quantity);
}

class TradeDeskTest : public ::testing::Test {
 protected:
  // The desk's delay callback never waits: it queues the action with its due time on the fixture's
  // clock, and advance runs it. Zoe and Yan get player ids 7 and 8, apart from their client ids 1
  // and 2.
  TradeDeskTest() : desk(lobby, [this](TradeDesk::Delay d, std::function<void()> a) { pending.push_back({now + d, std::move(a)}); }) {
    desk.registerProtocol(dispatcher);
    for (auto* c : {&zoe, &yan}) lobby.join(*c);
    zoe.player = Player{7, "Zoe", 0, false, {}};
    yan.player = Player{8, "Yan", 0, false, {}};
  }

  // Finds the handler the desk registered for the message's (high, low); a code with none fails
  // the test.
  void handle(RecordingClient& client, const std::string& message) {
    const Message m = parseMessage(message);
    const auto* entry = dispatcher.find(m.high, m.low);
    ASSERT_NE(entry, nullptr) << message;
    entry->handler(m, client);
  }
  // Runs, in time order, what falls due within `d`.
  void advance(TradeDesk::Delay d) {
    // Each pass runs the earliest action due by the end; on equal times the first queued wins
    // because the comparison is strict. now moves to that action's time first, so an action queued
    // by it counts its delay from there and still runs if it falls due before the end.
    const auto end = now + d;
    for (;;) {
      auto next = pending.end();
      for (auto it = pending.begin(); it != pending.end(); ++it) {
        if (it->at <= end && (next == pending.end() || it->at < next->at)) next = it;
      }
      if (next == pending.end()) break;
      now = next->at;
      auto action = std::move(next->action);
      pending.erase(next);
      action();
    }
    now = end;
  }
  // Clears the events while returning them, so each check sees only what came since the last take.
  std::vector<std::string> take(RecordingClient& client) { return std::exchange(client.events, {}); }

  struct Later {
    TradeDesk::Delay at;
    std::function<void()> action;
  };
  AccountStore accounts{""};
  Lobby lobby{accounts};
  Dispatcher dispatcher;
  RecordingClient zoe{1}, yan{2};
  TradeDesk::Delay now{0};
  std::vector<Later> pending;
  // Members are built in declaration order, and the desk's constructor uses the lobby and the
  // pending queue, so it must stay last.
  TradeDesk desk;
};

TEST_F(TradeDeskTest, TheInventoryRequestGetsTheDemoItems) {
  handle(zoe, "(101, 74)");
  EXPECT_EQ(take(zoe), (std::vector<std::string>{"send (101, 74) " + kZoeItems}));
}

TEST_F(TradeDeskTest, BobAsksAddsItemsAcceptsAfterThePlayerAndTheTradeCompletes) {
  // /trade opens a trade with Bob, player 990001, as session 1; /trades is not a command and
  // returns false.
  EXPECT_TRUE(desk.command("/trade", zoe));
  EXPECT_FALSE(desk.command("/trades", zoe));
  EXPECT_EQ(take(zoe), (std::vector<std::string>{"send (86, 138) i32 1, i32 990001, str \"Bob\""}));

  handle(zoe, "(86, 139) i32 1");
  EXPECT_EQ(take(zoe), (std::vector<std::string>{state(1, 990001, 7, false, false, false)}));
  // Bob's four item lines come 700 ms apart, so 2.8 s brings all of them.
  advance(4 * 700ms);
  EXPECT_EQ(take(zoe), (std::vector<std::string>{item(1, 990001, 101, 5, "Shell", 1), item(1, 990001, 101, 5, "Shell", 3),
                                                  item(1, 990001, 102, 6, "Pebble", 1), item(1, 990001, 102, 6, "Pebble", 0)}));

  handle(zoe, "(86, 140) i32 1, u16 2, u8 1");
  EXPECT_EQ(take(zoe), (std::vector<std::string>{item(1, 7, 2, 2, "Red cape", 1)}));
  advance(10s);
  EXPECT_TRUE(take(zoe).empty()) << "Bob waits for the player";

  handle(zoe, "(86, 139) i32 1");
  EXPECT_EQ(take(zoe), (std::vector<std::string>{state(1, 990001, 7, true, false, false)}));
  // Bob accepts 700 ms after Zoe, and the state then shows both accepted and finalising.
  advance(700ms);
  EXPECT_EQ(take(zoe), (std::vector<std::string>{state(1, 990001, 7, true, true, true)}));
  // The completion (86, 142) comes exactly 3000 ms after that: nothing at 2999 ms, then it arrives
  // at 3000 ms.
  advance(2999ms);
  EXPECT_TRUE(take(zoe).empty());
  advance(1ms);
  EXPECT_EQ(take(zoe), (std::vector<std::string>{"send (86, 142) i32 1"}));
  handle(zoe, "(86, 139) i32 1");
  EXPECT_TRUE(take(zoe).empty()) << "the trade is over";
}

TEST_F(TradeDeskTest, ATradeBetweenTwoPlayersIsRelayed) {
  // Zoe asks player 8; only Yan is told, with the session number 1 and Zoe's id and name.
  handle(zoe, "(86, 138) i32 8");
  EXPECT_TRUE(take(zoe).empty());
  EXPECT_EQ(take(yan), (std::vector<std::string>{"send (86, 138) i32 1, i32 7, str \"Zoe\""}));

  // An accept from the one who asked does not open the trade.
  handle(zoe, "(86, 139) i32 1");
  EXPECT_TRUE(take(yan).empty()) << "only the one asked opens it";
  handle(yan, "(86, 139) i32 1");
  EXPECT_EQ(take(zoe), (std::vector<std::string>{state(1, 7, 8, false, false, false)}));
  EXPECT_EQ(take(yan), (std::vector<std::string>{state(1, 7, 8, false, false, false)}));

  handle(yan, "(86, 140) i32 1, u16 4, u8 2");
  EXPECT_EQ(take(zoe), (std::vector<std::string>{item(1, 8, 4, 4, "Lantern", 2)}));
  EXPECT_EQ(take(yan), (std::vector<std::string>{item(1, 8, 4, 4, "Lantern", 2)}));

  handle(yan, "(86, 139) i32 1");
  EXPECT_EQ(take(zoe), (std::vector<std::string>{state(1, 7, 8, false, true, false)}));
  EXPECT_EQ(take(yan), (std::vector<std::string>{state(1, 7, 8, true, false, false)}));
  advance(10s);
  EXPECT_TRUE(take(zoe).empty()) << "no one accepts for a real player";

  // A decline with an empty body ends Zoe's open trade, and both players are told the session.
  handle(zoe, "(86, 141) hex \"\"");
  EXPECT_EQ(take(zoe), (std::vector<std::string>{"send (86, 141) i32 1"}));
  EXPECT_EQ(take(yan), (std::vector<std::string>{"send (86, 141) i32 1"}));
}

TEST_F(TradeDeskTest, RequestsThatNameNoTradeAreDroppedWithALogLine) {
  const struct {
    const char* message;
  } cases[] = {
      {"(86, 138) i32 7"},          // oneself
      {"(86, 138) i32 12345"},      // nobody
      {"(86, 139) i32 99"},         // no such session
      {"(86, 140) i32 1, u16 999, u8 1"},  // not owned
      {"(86, 141) hex \"\""},       // no open trade
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    handle(zoe, c.message);
    // A dropped request may add log notes but never a send, to Zoe or to Yan.
    for (const auto& e : take(zoe)) EXPECT_FALSE(e.starts_with("send")) << e;
    EXPECT_TRUE(take(yan).empty());
  }
  RecordingClient stranger{3};
  lobby.join(stranger);
  // The stranger joined the lobby but has no player set, so the desk only notes the drop.
  handle(stranger, "(101, 74)");
  EXPECT_EQ(take(stranger), (std::vector<std::string>{"an inventory request before logging in: dropped"}));
}

TEST_F(TradeDeskTest, ADeclineNamingTheSessionEndsTheRequest) {
  handle(zoe, "(86, 138) i32 8");
  take(yan);
  // These four bytes name session 1, so Yan's decline ends the request and the accept after it
  // does nothing.
  handle(yan, "(86, 141) hex \"00000001\"");
  EXPECT_EQ(take(zoe), (std::vector<std::string>{"send (86, 141) i32 1"}));
  handle(yan, "(86, 139) i32 1");
  EXPECT_TRUE(take(zoe).empty());
}

}  // namespace
}  // namespace lks::devserver
