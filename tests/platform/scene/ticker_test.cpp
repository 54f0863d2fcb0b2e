// The frame ticker: priority order, frame deltas from the given clock, changes while running.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/system/native/console_record.hpp"
#include "platform/scene/ticker.hpp"

namespace lks::scene {
namespace {

// The call order shows three levels: kHigh listeners run first, then those added without a
// priority, then kLow. Within one level, listeners run in the order they were added, so n1 runs
// before n2 even though high and low were added between them.
TEST(Ticker, RunsHigherPrioritiesFirstThenInOrderOfAdding) {
  Ticker ticker;
  std::string calls;
  ticker.add([&](double) { calls += "n1 "; });
  ticker.add([&](double) { calls += "low "; }, Ticker::kLow);
  ticker.add([&](double) { calls += "high "; }, Ticker::kHigh);
  ticker.add([&](double) { calls += "n2 "; });
  ticker.update(0);
  EXPECT_EQ(calls, "high n1 n2 low ");
}

// Each delta is the elapsed milliseconds divided by one 60 Hz frame (1000/60 ms). The first update
// has no earlier time and yields 1. The next update is 33.3 ms later, so it yields 2. The jump
// from about 1033 to 60000 would be thousands of frames, so it is clamped to maxDeltaFrames.
TEST(Ticker, DeltaCountsFramesOfSixtyHertzAndIsCapped) {
  Ticker ticker;
  std::vector<double> deltas;
  ticker.add([&](double delta) { deltas.push_back(delta); });
  ticker.update(1000);
  ticker.update(1000 + 1000.0 / 30);
  ticker.update(60000);
  ticker.update(50000);  // a clock going backwards gives no negative step
  ASSERT_EQ(deltas.size(), 4u);
  EXPECT_DOUBLE_EQ(deltas[0], 1);
  EXPECT_NEAR(deltas[1], 2, 1e-9);
  EXPECT_DOUBLE_EQ(deltas[2], ticker.maxDeltaFrames);
  EXPECT_DOUBLE_EQ(deltas[3], 0);
}

// Removals made inside a listener take effect in the same update, so b is skipped at once. A
// listener added during an update first runs on the next one, even at kHigh. After two updates
// only that late listener is left.
TEST(Ticker, ChangesDuringAnUpdateTakeEffectSafely) {
  Ticker ticker;
  std::string calls;
  std::size_t second = 0;
  std::size_t self = 0;
  self = ticker.add([&](double) {
    calls += "a ";
    ticker.remove(self);
    ticker.remove(second);
    ticker.add([&](double) { calls += "late "; }, Ticker::kHigh);
  });
  second = ticker.add([&](double) { calls += "b "; });
  ticker.update(0);
  EXPECT_EQ(calls, "a ");
  ticker.update(16);
  EXPECT_EQ(calls, "a late ");
  EXPECT_EQ(ticker.size(), 1u);
}

// ConsoleRecord is cleared first so the exception shows up as exactly one line holding its
// message. The lower-priority listener still runs after the kHigh one throws.
TEST(Ticker, FailingListenerIsReportedAndTheOthersStillRun) {
  Ticker ticker;
  platform::ConsoleRecord::clear();
  bool ran = false;
  ticker.add([](double) { throw std::runtime_error("boum"); }, Ticker::kHigh);
  ticker.add([&](double) { ran = true; });
  ticker.update(0);
  EXPECT_TRUE(ran);
  const auto& console = platform::ConsoleRecord::lines();
  ASSERT_EQ(console.size(), 1u);
  EXPECT_NE(console[0].text.find("boum"), std::string::npos);
}

}  // namespace
}  // namespace lks::scene
