#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio.hpp"

namespace lks::audio {

// Test control of the native audio player. Every call is kept as a decision stamped with the virtual
// clock, and the player keeps the state a real one would (volumes with their fades, loop, rate, pan,
// playing), so a test can check both what was asked and what would be heard.
class RecordingAudio {
 public:
  struct Decision {
    double timeMs = 0;
    std::string action;  // "load", "play", "resume", "stop", "seek", "volume", "loop", "rate", "pan",
                         // "fade", "master", "mute", "unload"
    SourceId source = 0;
    PlaybackId playback = 0;
    std::vector<double> values;  // the call's numbers in order (fade: from, to, duration)
    std::string url;             // "load" only
  };

  struct Playback {
    SourceId source = 0;
    bool playing = false;
    bool loop = false;
    double rate = 1;
    double pan = 0;
    double volume = 1;  // at the last change; audio::volume gives the value now, fades included
  };

  static void reset();
  static const std::vector<Decision>& decisions();
  static std::vector<Decision> decisionsOf(std::string_view action);
  static void clearDecisions();

  // Sources load at once unless held; a held source stays loading until finishLoading.
  static void holdLoading(bool hold);
  static void finishLoading(SourceId source, bool ok);
  static std::string url(SourceId source);
  static std::size_t sourceCount();

  static Playback playback(PlaybackId playback);
  // The instance reached its end by itself (a sound that does not loop).
  static void end(PlaybackId playback);
  static double masterVolume();
};

}  // namespace lks::audio
