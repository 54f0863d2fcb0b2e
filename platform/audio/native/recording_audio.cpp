/*
 * Implements the audio interface as a recorder with no sound. Each call appends a Decision stamped
 * with the virtual clock's time and updates a model of sources and playback instances kept in one
 * process-wide PlayerState. Tests drive it through RecordingAudio, which can hold new sources in
 * the loading state, finish or fail them, end instances, read an instance's state, and query or
 * clear the log. reset swaps in a fresh state and restarts the id counters.
 */
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/audio/native/recording_audio.hpp"
#include "platform/system/clock.hpp"

namespace lks::audio {
namespace {

struct Source {
  std::string url;
  bool loading = false;
};

struct Fade {
  double from = 0, to = 0, startMs = 0, durationMs = 0;
};

struct Instance {
  RecordingAudio::Playback state;
  std::optional<Fade> fade;
};

struct PlayerState {
  std::vector<RecordingAudio::Decision> decisions;
  std::map<SourceId, Source> sources;
  std::map<PlaybackId, Instance> instances;
  SourceId nextSource = 1;
  // Ids come from two separate counters and are never reused until reset; play returns 0 for an
  // unknown source, and record uses 0 for no id.
  PlaybackId nextPlayback = 1000;
  // While set, each newly loaded source starts out loading until finishLoading.
  bool holdLoading = false;
  double master = 1;
  bool muted = false;
};

PlayerState& player() {
  static PlayerState state;
  return state;
}

void record(std::string action, SourceId source = 0, PlaybackId playback = 0, std::vector<double> values = {},
            std::string url = {}) {
  // The time comes from the virtual clock, so a test can check when each decision was made.
  player().decisions.push_back({platform::nowMs(), std::move(action), source, playback, std::move(values),
                                std::move(url)});
}

// Calls on an unknown instance are ignored, as the page's player ignores them.
Instance* find(PlaybackId playback) {
  const auto it = player().instances.find(playback);
  return it == player().instances.end() ? nullptr : &it->second;
}

double currentVolume(const Instance& instance) {
  if (!instance.fade) return instance.state.volume;
  const Fade& fade = *instance.fade;
  const double elapsed = platform::nowMs() - fade.startMs;
  // A fade with no duration, or one already over, reads as its end value.
  if (fade.durationMs <= 0 || elapsed >= fade.durationMs) return fade.to;
  // Linear: a fade from 0 to 1 over 1000 ms, read 250 ms in, gives 0.25.
  return fade.from + (fade.to - fade.from) * (elapsed / fade.durationMs);
}

}  // namespace

SourceId load(std::string_view url) {
  auto& p = player();
  const SourceId id = p.nextSource++;
  p.sources[id] = Source{std::string(url), p.holdLoading};
  record("load", id, 0, {}, std::string(url));
  return id;
}

bool isLoading(SourceId source) {
  const auto it = player().sources.find(source);
  return it != player().sources.end() && it->second.loading;
}

PlaybackId play(SourceId source) {
  auto& p = player();
  // An unknown source records nothing and yields id 0.
  if (!p.sources.count(source)) return 0;
  const PlaybackId id = p.nextPlayback++;
  Instance instance;
  instance.state.source = source;
  // A new instance counts as playing even while its source is loading; only a failed finishLoading
  // stops it.
  instance.state.playing = true;
  p.instances[id] = instance;
  record("play", source, id);
  return id;
}

void resume(SourceId source, PlaybackId playback) {
  // Each call from here on is recorded before the lookup, so calls on unknown instances still show
  // in the log.
  record("resume", source, playback);
  if (auto* instance = find(playback)) instance->state.playing = true;
}

void stop(SourceId source, PlaybackId playback) {
  record("stop", source, playback);
  if (auto* instance = find(playback)) {
    // The volume heard at the moment of stopping is kept, so a fade halted halfway reads as its
    // halfway value afterwards.
    instance->state.volume = currentVolume(*instance);
    instance->fade.reset();
    instance->state.playing = false;
  }
}

// Only recorded: the model keeps no playback position.
void seek(SourceId source, PlaybackId playback, double seconds) { record("seek", source, playback, {seconds}); }

void setVolume(SourceId source, PlaybackId playback, double volume) {
  record("volume", source, playback, {volume});
  if (auto* instance = find(playback)) {
    instance->fade.reset();  // a volume set by hand ends a running fade
    instance->state.volume = volume;
  }
}

double volume(SourceId source, PlaybackId playback) {
  const auto* instance = find(playback);
  return instance ? currentVolume(*instance) : 0;
}

void setLoop(SourceId source, PlaybackId playback, bool loop) {
  record("loop", source, playback, {loop ? 1.0 : 0.0});
  if (auto* instance = find(playback)) instance->state.loop = loop;
}

void setRate(SourceId source, PlaybackId playback, double rate) {
  record("rate", source, playback, {rate});
  if (auto* instance = find(playback)) instance->state.rate = rate;
}

void setPan(SourceId source, PlaybackId playback, double pan) {
  record("pan", source, playback, {pan});
  if (auto* instance = find(playback)) instance->state.pan = pan;
}

void fade(SourceId source, PlaybackId playback, double from, double to, double durationMs) {
  record("fade", source, playback, {from, to, durationMs});
  if (auto* instance = find(playback)) {
    // The target is stored at once, so it stays once the fade is over or dropped; currentVolume
    // interpolates in the meantime.
    instance->state.volume = to;
    instance->fade = Fade{from, to, platform::nowMs(), durationMs};
  }
}

bool isPlaying(SourceId source, PlaybackId playback) {
  const auto* instance = find(playback);
  return instance && instance->state.playing;
}

void setMasterVolume(double volume) {
  record("master", 0, 0, {volume});
  // Master volume and mute are kept apart from each instance's volume, and currentVolume does not
  // apply them.
  player().master = volume;
}

void setMuted(bool muted) {
  record("mute", 0, 0, {muted ? 1.0 : 0.0});
  player().muted = muted;
}

bool isMuted() { return player().muted; }

void unloadAll() {
  record("unload");
  // Only sources and instances go; the log, the id counters, master volume and mute stay.
  player().sources.clear();
  player().instances.clear();
}

// Also clears the log and the hold flag.
void RecordingAudio::reset() { player() = PlayerState(); }
const std::vector<RecordingAudio::Decision>& RecordingAudio::decisions() { return player().decisions; }

std::vector<RecordingAudio::Decision> RecordingAudio::decisionsOf(std::string_view action) {
  std::vector<Decision> found;
  std::copy_if(player().decisions.begin(), player().decisions.end(), std::back_inserter(found),
               [&](const Decision& d) { return d.action == action; });
  return found;
}

void RecordingAudio::clearDecisions() { player().decisions.clear(); }
void RecordingAudio::holdLoading(bool hold) { player().holdLoading = hold; }

void RecordingAudio::finishLoading(SourceId source, bool ok) {
  const auto it = player().sources.find(source);
  if (it == player().sources.end()) return;
  it->second.loading = false;
  // A failed source stays silent: its queued instances never play.
  if (!ok) {
    for (auto& [id, instance] : player().instances) {
      if (instance.state.source == source) instance.state.playing = false;
    }
  }
}

std::string RecordingAudio::url(SourceId source) {
  const auto it = player().sources.find(source);
  return it == player().sources.end() ? std::string() : it->second.url;
}

std::size_t RecordingAudio::sourceCount() { return player().sources.size(); }

RecordingAudio::Playback RecordingAudio::playback(PlaybackId playback) {
  const auto* instance = find(playback);
  // Unlike the interface calls, an unknown id is an error here, so a test notices a wrong id.
  if (!instance) throw std::out_of_range("no such playback instance");
  Playback state = instance->state;
  state.volume = currentVolume(*instance);
  return state;
}

void RecordingAudio::end(PlaybackId playback) {
  if (auto* instance = find(playback)) instance->state.playing = false;
}

double RecordingAudio::masterVolume() { return player().master; }

}  // namespace lks::audio
