#pragma once

#include <cstdint>
#include <string_view>

namespace lks::audio {

// The page's audio player: one source per sound file, several playback instances per source. In the
// page, the audio library loaded by the entry page; natively, a recording player that keeps every
// decision against the virtual clock (native/recording_audio.hpp).
using SourceId = std::int32_t;
using PlaybackId = std::int32_t;

// Starts loading a file; a load error is logged and the source stays silent.
SourceId load(std::string_view url);
bool isLoading(SourceId source);

// A new playback instance of the source; it is queued when the source is still loading.
PlaybackId play(SourceId source);
void resume(SourceId source, PlaybackId playback);
void stop(SourceId source, PlaybackId playback);
void seek(SourceId source, PlaybackId playback, double seconds);
void setVolume(SourceId source, PlaybackId playback, double volume);
double volume(SourceId source, PlaybackId playback);
void setLoop(SourceId source, PlaybackId playback, bool loop);
void setRate(SourceId source, PlaybackId playback, double rate);
void setPan(SourceId source, PlaybackId playback, double pan);  // -1 left … 1 right
void fade(SourceId source, PlaybackId playback, double from, double to, double durationMs);
bool isPlaying(SourceId source, PlaybackId playback);

// The whole output.
void setMasterVolume(double volume);
void setMuted(bool muted);
bool isMuted();
// Stops every instance and forgets every source.
void unloadAll();

}  // namespace lks::audio
