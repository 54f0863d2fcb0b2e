#pragma once

#include <cstdint>
#include <numbers>

namespace lks {

// Units the server's world messages use.
struct UnitesMonde {
  // An angle in one byte: 240 steps a turn, 0 towards +x, 60 towards +y (down the screen).
  static constexpr double RADIAN_PAR_OCTET = std::numbers::pi / 120;
  // A movement direction byte that means "not moving".
  static constexpr std::uint8_t ANGLE_ARRET = 255;
  static constexpr double angleOctet(std::uint8_t angle) { return angle * RADIAN_PAR_OCTET; }
};

}  // namespace lks
