#pragma once

#include <cstdint>
#include <functional>

namespace lks {

class ClipAnim;

// One loop effect a mobile shows while the server lists it: its clip when it is drawn by one, and the
// per-frame work and end action of the effects drawn by the client itself.
struct InfoFXBoucle {
  std::int16_t code = 0;
  ClipAnim* clipAnim = nullptr;
  std::function<void(double temps, double delta)> boucle;
  std::function<void()> fin;
  std::uint8_t codeBoucle = 0;  // the stamp of the last list that held it
};

}  // namespace lks
