#pragma once

// zlib streams: zlib1g natively, the page's pako library in the web back end.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace lks::platform {

class ZlibError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A stream claiming more than this is refused rather than exhausting memory.
inline constexpr std::size_t kMaxInflatedBytes = std::size_t{256} << 20;

// Inflates a zlib stream (a gzip stream is accepted as well). Throws ZlibError when the stream is
// corrupt, truncated or inflates past kMaxInflatedBytes.
std::vector<std::uint8_t> zlibInflate(std::span<const std::uint8_t> stream);

// Deflates with the default compression level and a zlib header.
std::vector<std::uint8_t> zlibDeflate(std::span<const std::uint8_t> bytes);

}  // namespace lks::platform
