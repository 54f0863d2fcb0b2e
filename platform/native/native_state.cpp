#include "platform/native/native_state.hpp"

#include "platform/audio/native/recording_audio.hpp"
#include "platform/dom/native/native_document.hpp"
#include "platform/net/native/recorded_host_bridge.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/native/memory_storage.hpp"
#include "platform/system/native/native_fullscreen.hpp"
#include "platform/system/native/native_host_settings.hpp"
#include "platform/system/native/native_http.hpp"
#include "platform/system/native/native_page.hpp"
#include "platform/system/native/scripted_gamepads.hpp"
#include "platform/system/native/virtual_clock.hpp"

namespace lks::platform {

void resetNativeState() {
  VirtualClock::reset();
  dom::NativeDocument::reset();
  NativePage::reset();
  ScriptedGamepads::reset();
  MemoryStorage::clear();
  NativeFullscreen::reset();
  ConsoleRecord::clear();
  NativeHttp::reset();
  // Host settings have no reset of their own; setting a default-constructed value plays that role.
  NativeHostSettings::set({});
  RecordedHostBridge::reset();
  audio::RecordingAudio::reset();
}

}  // namespace lks::platform
