/*
 * Tests the recording audio backend against a virtual clock. Fades are computed from clock time,
 * each play of a source is its own instance, every decision is recorded with its time, and calls
 * on unknown ids give defaults.
 */
#include <gtest/gtest.h>

#include "platform/audio/native/recording_audio.hpp"
#include "platform/system/native/virtual_clock.hpp"

namespace lks::audio {
namespace {

using platform::VirtualClock;

class RecordingAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both are reset so each test starts at time 0 with nothing loaded or recorded.
    VirtualClock::reset(0);
    RecordingAudio::reset();
  }
};

TEST_F(RecordingAudioTest, FadeFollowsTheClockAndAVolumeSetByHandEndsIt) {
  const SourceId source = load("http://127.0.0.1:8080/a.mp3");
  const PlaybackId instance = play(source);
  fade(source, instance, 1, 0, 200);
  VirtualClock::advance(50);
  // Fading from 1 to 0 over 200 ms, 50 ms in gives 1 - 50/200 = 0.75.
  EXPECT_DOUBLE_EQ(volume(source, instance), 0.75);
  // Setting the volume by hand ends the fade, so 500 ms later it is still 0.9.
  setVolume(source, instance, 0.9);
  VirtualClock::advance(500);
  EXPECT_DOUBLE_EQ(volume(source, instance), 0.9);
}

TEST_F(RecordingAudioTest, InstancesAreSeparateAndDecisionsAreStamped) {
  const SourceId source = load("http://127.0.0.1:8080/a.mp3");
  const PlaybackId first = play(source);
  VirtualClock::advance(10);
  const PlaybackId second = play(source);
  EXPECT_NE(first, second);
  stop(source, first);
  EXPECT_FALSE(isPlaying(source, first));
  EXPECT_TRUE(isPlaying(source, second));
  // Index 1 is the second play, made after the clock moved 10 ms.
  EXPECT_EQ(RecordingAudio::decisionsOf("play").at(1).timeMs, 10);
}

TEST_F(RecordingAudioTest, CallsOnUnknownInstancesAreHarmless) {
  setVolume(9, 99, 1);
  stop(9, 99);
  EXPECT_FALSE(isPlaying(9, 99));
  EXPECT_EQ(volume(9, 99), 0);
  // A source never loaded gives no instance, shown as 0.
  EXPECT_EQ(play(9), 0) << "no instance of a source never loaded";
}

}  // namespace
}  // namespace lks::audio
