/*
 * Keeps one static HostSettings, default-built until NativeHostSettings::set replaces it;
 * hostSettings returns a reference to that same object.
 */
#include "platform/system/native/native_host_settings.hpp"

namespace lks::platform {
namespace {
HostSettings& current() {
  static HostSettings settings;
  return settings;
}
}  // namespace

const HostSettings& hostSettings() { return current(); }
void NativeHostSettings::set(HostSettings settings) { current() = std::move(settings); }

}  // namespace lks::platform
