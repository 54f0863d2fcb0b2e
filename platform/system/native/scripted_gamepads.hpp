#pragma once

#include <vector>

#include "platform/system/gamepads.hpp"

namespace lks::platform {

// The pads the native back end reports: tests set their buttons and sticks between polls.
class ScriptedGamepads {
 public:
  static void set(std::vector<Gamepad> pads);
  static void reset() { set({}); }
};

}  // namespace lks::platform
