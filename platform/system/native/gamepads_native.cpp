/*
 * Holds the connected pads in one static list that tests replace through ScriptedGamepads::set;
 * connectedGamepads hands out a copy on each poll.
 */
#include "platform/system/native/scripted_gamepads.hpp"

namespace lks::platform {
namespace {
std::vector<Gamepad>& pads() {
  static std::vector<Gamepad> connected;
  return connected;
}
}  // namespace

std::vector<Gamepad> connectedGamepads() { return pads(); }
void ScriptedGamepads::set(std::vector<Gamepad> connected) { pads() = std::move(connected); }

}  // namespace lks::platform
