/*
 * Checks setTimeout, setInterval and clearTimer as VirtualClock drives them: advance moves nowMs
 * forward and fires each due timer at its own time. The fixture starts every test at time 1000
 * with an empty console record, so expected stamps read as 1000 plus the delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/clock.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/native/virtual_clock.hpp"

namespace lks::platform {
namespace {

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VirtualClock::reset(1000);
    ConsoleRecord::clear();
  }
  std::vector<std::string> fired;
};

// Timers with equal due times fire in the order they were set, so b comes before c. Each callback
// sees nowMs at its own due time, not at the end of the advance. The clock ends at 1000 + 29 + 100
// = 1129.
TEST_F(ClockTest, TimersFireInDueOrderAtTheirOwnTime) {
  setTimeout(30, [&] { fired.push_back("b@" + std::to_string(int(nowMs()))); });
  setTimeout(10, [&] { fired.push_back("a@" + std::to_string(int(nowMs()))); });
  setTimeout(30, [&] { fired.push_back("c@" + std::to_string(int(nowMs()))); });
  VirtualClock::advance(29);
  EXPECT_EQ(fired, (std::vector<std::string>{"a@1010"}));
  VirtualClock::advance(100);
  EXPECT_EQ(fired, (std::vector<std::string>{"a@1010", "b@1030", "c@1030"}));
  EXPECT_EQ(nowMs(), 1129);
}

// Clearing the interval from inside its own callback stops it after 3 of a possible 10 runs, and
// leaves no timer pending.
TEST_F(ClockTest, IntervalsRepeatUntilClearedEvenFromInside) {
  TimerId id = 0;
  int runs = 0;
  id = setInterval(15000, [&] {
    if (++runs == 3) clearTimer(id);
  });
  VirtualClock::advance(15000 * 10);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(VirtualClock::pendingTimers(), 0u);
}

// A zero delay does not run during the call. It fires at 1000 inside the advance, and the 5 ms
// timer it sets is due at 1005, still within the same advance(5).
TEST_F(ClockTest, ZeroDelayWaitsForTheEventLoopAndTimersSetWhileFiringRunInTheSameAdvance) {
  bool inner = false;
  setTimeout(0, [&] { setTimeout(5, [&] { inner = true; }); });
  EXPECT_FALSE(inner);
  VirtualClock::advance(5);
  EXPECT_TRUE(inner);
}

TEST_F(ClockTest, ClearedTimersNeverFireAndAThrowingTimerIsLoggedNotPropagated) {
  bool ran = false;
  const auto id = setTimeout(10, [&] { ran = true; });
  clearTimer(id);
  clearTimer(id);  // twice is harmless
  setTimeout(1, [] { throw std::runtime_error("boom"); });
  EXPECT_NO_THROW(VirtualClock::advance(20));
  EXPECT_FALSE(ran);
  ASSERT_EQ(ConsoleRecord::lines().size(), 1u);
  // The logged line is "timer: " followed by the exception's message.
  EXPECT_EQ(ConsoleRecord::lines()[0].text, "timer: boom");
}

}  // namespace
}  // namespace lks::platform
