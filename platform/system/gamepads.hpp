#pragma once

#include <vector>

namespace lks::platform {

// One connected game pad in the standard layout: buttons 12 to 15 are the directional pad, axes 0 and
// 1 the left stick (y negative up).
struct Gamepad {
  std::vector<bool> buttons;
  std::vector<double> axes;
};

// The pads connected now, read once per call (the page's Gamepad API; natively a scripted set).
std::vector<Gamepad> connectedGamepads();

}  // namespace lks::platform
