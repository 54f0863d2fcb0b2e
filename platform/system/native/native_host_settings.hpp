/*
 * Lets tests replace the settings that hostSettings returns natively.
 */
#pragma once

#include "platform/system/host_settings.hpp"

namespace lks::platform {

struct NativeHostSettings {
  static void set(HostSettings settings);
};

}  // namespace lks::platform
