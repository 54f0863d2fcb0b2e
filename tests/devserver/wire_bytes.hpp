#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

// Hand-built wire bytes, written independently of the client library so that the tests check the
// encoding instead of repeating it.
namespace lks::test::wire {

using Bytes = std::vector<std::uint8_t>;

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline Bytes u8(std::uint8_t v) { return {v}; }
inline Bytes u16(std::uint16_t v) { return {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)}; }
inline Bytes i32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<std::uint8_t>(u >> 24), static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 8),
          static_cast<std::uint8_t>(u)};
}
inline Bytes i16(std::int16_t v) { return u16(static_cast<std::uint16_t>(v)); }
inline Bytes f32(float v) { return i32(std::bit_cast<std::int32_t>(v)); }
inline Bytes str(std::string_view text) { return u16(static_cast<std::uint16_t>(text.size())) + Bytes(text.begin(), text.end()); }
inline Bytes code(std::uint8_t high, std::uint8_t low) { return {high, low}; }

// Lengths below 128 take one byte; larger ones are written 7 bits at a time, low bits first.
inline Bytes length(std::size_t n) {
  Bytes out;
  while (n >= 0x80) {
    out.push_back(static_cast<std::uint8_t>((n & 0x7F) | 0x80));
    n >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(n));
  return out;
}

inline Bytes clientFrame(std::uint8_t sequence, const Bytes& message) { return length(message.size()) + u8(sequence) + message; }
inline Bytes serverFrame(const Bytes& message) { return length(message.size()) + message; }

// The client's handshake (28, 1) as the page sends it.
inline Bytes handshake() {
  return code(28, 1) + u16(4) + str("en") + str("-") + str("js") + str("lks-test") + i32(0) + str("-") + str("-") +
         str("-") + i32(0) + i32(0) + str("lks-trek") + str("1.2.1") + str("");
}

}  // namespace lks::test::wire
