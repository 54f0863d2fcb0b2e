// The page's Gamepad API; a page without it has no pads.
#include <emscripten/val.h>

#include "platform/system/gamepads.hpp"

using emscripten::val;

namespace lks::platform {

std::vector<Gamepad> connectedGamepads() {
  std::vector<Gamepad> connected;
  const val navigator = val::global("navigator");
  if (navigator["getGamepads"].isUndefined()) return connected;
  const val list = navigator.call<val>("getGamepads");
  if (list.isNull() || list.isUndefined()) return connected;
  const int count = list["length"].as<int>();
  for (int n = 0; n < count; ++n) {
    const val pad = list[n];
    // Empty slots are null until a pad is plugged in there.
    if (pad.isNull() || pad.isUndefined()) continue;
    Gamepad state;
    const val buttons = pad["buttons"];
    const int buttonCount = buttons["length"].as<int>();
    for (int b = 0; b < buttonCount; ++b) state.buttons.push_back(buttons[b]["pressed"].as<bool>());
    const val axes = pad["axes"];
    const int axisCount = axes["length"].as<int>();
    for (int a = 0; a < axisCount; ++a) state.axes.push_back(axes[a].as<double>());
    connected.push_back(std::move(state));
  }
  return connected;
}

}  // namespace lks::platform
