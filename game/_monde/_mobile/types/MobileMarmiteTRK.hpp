#pragma once

#include <cstdint>

#include "game/_monde/_mobile/MobileTRK.hpp"

namespace lks {

// A cooking pot: what cooks in it, and for how long.
class MobileMarmiteTRK : public MobileTRK {
 public:
  static constexpr std::uint8_t TYPE = 11;
};

}  // namespace lks
