// Sound playback in the page through the audio library the entry page loads (`Howl`, `Howler`):
// Web Audio with files fetched over HTTP from the game's web host.
#include <emscripten/val.h>

#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio.hpp"
#include "platform/system/console.hpp"
#include "platform/system/web/js_callback.hpp"

using emscripten::val;

namespace lks::audio {
namespace {

// Keeps the library's sound object and its load-error callback together, so the callback lives
// exactly as long as the map entry that holds the sound.
struct Source {
  val howl;
  std::unique_ptr<platform::web::JsCallback> onLoadError;
};

// Function-local static keyed by the ids load hands out; only unloadAll removes entries.
std::map<SourceId, Source>& sources() {
  static std::map<SourceId, Source> loaded;
  return loaded;
}

// An unknown id gives null, which callOn turns into undefined.
val howlOf(SourceId source) {
  const auto it = sources().find(source);
  return it == sources().end() ? val::null() : it->second.howl;
}

val howler() { return val::global("Howler"); }

// The library's instance ids are plain numbers; ours are kept equal to them.
template <typename... Args>
val callOn(SourceId source, const char* method, Args&&... args) {
  // With no sound for the id nothing is called and undefined comes back, so every caller falls to
  // its default: 0, false or nothing done.
  val howl = howlOf(source);
  if (howl.isNull()) return val::undefined();
  return howl.call<val>(method, std::forward<Args>(args)...);
}

}  // namespace

// Ids start at 1 and only grow, even across unloadAll, so 0 is never a source and play can use it
// for failure.
SourceId load(std::string_view url) {
  static SourceId nextId = 1;
  const SourceId id = nextId++;
  const std::string address(url);
  // The address is copied into the lambda because the view passed in need not outlive this call; a
  // failed load is only logged.
  auto onLoadError = std::make_unique<platform::web::JsCallback>([address](val) {
    platform::logError("sound not loaded: " + address);
  });
  val options = val::object();
  val addresses = val::array();
  addresses.call<void>("push", address);
  options.set("src", addresses);
  val formats = val::array();
  // Every source is declared as mp3, whatever its address ends in.
  formats.call<void>("push", std::string("mp3"));
  options.set("format", formats);
  options.set("onloaderror", onLoadError->function());
  val howl = val::global("Howl").new_(options);
  sources().emplace(id, Source{howl, std::move(onLoadError)});
  return id;
}

bool isLoading(SourceId source) {
  const val state = callOn(source, "state");
  // Any state other than the string "loading" (loaded, unloaded, or no sound) counts as not
  // loading.
  return state.isString() && state.as<std::string>() == "loading";
}

PlaybackId play(SourceId source) {
  const val id = callOn(source, "play");
  // The library returns its own instance id; a non-number, as for an unknown source, becomes 0.
  return id.isNumber() ? id.as<PlaybackId>() : 0;
}

// Passing an instance id to play restarts that instance instead of starting a new one.
void resume(SourceId source, PlaybackId playback) { callOn(source, "play", playback); }
void stop(SourceId source, PlaybackId playback) { callOn(source, "stop", playback); }
void seek(SourceId source, PlaybackId playback, double seconds) { callOn(source, "seek", seconds, playback); }
void setVolume(SourceId source, PlaybackId playback, double volume) { callOn(source, "volume", volume, playback); }

// Called with only the instance id, the library's volume acts as a getter for that instance;
// anything but a number reads as 0.
double volume(SourceId source, PlaybackId playback) {
  const val value = callOn(source, "volume", playback);
  return value.isNumber() ? value.as<double>() : 0;
}

void setLoop(SourceId source, PlaybackId playback, bool loop) { callOn(source, "loop", loop, playback); }
void setRate(SourceId source, PlaybackId playback, double rate) { callOn(source, "rate", rate, playback); }
// Panning comes from the library's spatial part; a page that packs only its core plays centred.
void setPan(SourceId source, PlaybackId playback, double pan) {
  const val howl = howlOf(source);
  // The stereo method only exists with the spatial part loaded; checking first keeps the call from
  // failing on a missing function.
  if (howl.isNull() || howl["stereo"].isUndefined()) return;
  callOn(source, "stereo", pan, playback);
}

void fade(SourceId source, PlaybackId playback, double from, double to, double durationMs) {
  callOn(source, "fade", from, to, durationMs, playback);
}

bool isPlaying(SourceId source, PlaybackId playback) { return callOn(source, "playing", playback).isTrue(); }

void setMasterVolume(double volume) { howler().call<void>("volume", volume); }
void setMuted(bool muted) { howler().call<void>("mute", muted); }
// Reads the library's internal mute field, since setMuted is the only writer here.
bool isMuted() { return howler()["_muted"].isTrue(); }

// The library unloads every sound it holds, then the map drops our handles and the error
// callbacks.
void unloadAll() {
  howler().call<void>("unload");
  sources().clear();
}

}  // namespace lks::audio
