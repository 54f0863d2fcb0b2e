#pragma once

#include <array>
#include <cstdint>

namespace lks::host {

inline constexpr int kIconSize = 32;

// The window icon: 32 × 32 RGBA pixels, row by row (4096 bytes).
const std::array<std::uint8_t, kIconSize * kIconSize * 4>& windowIcon();

}  // namespace lks::host
