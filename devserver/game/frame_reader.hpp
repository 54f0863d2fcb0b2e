#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace lks::devserver {

// One frame from the client: its sequence byte and its message (code and fields).
struct ClientFrame {
  std::uint8_t sequence = 0;
  std::span<const std::uint8_t> message;
};

// Cuts the client's byte stream into frames: an unsigned variable-length length L (1 to 5 bytes, 7 bits
// a byte, low bits first), one sequence byte, then L bytes. Frames may be split across or merged into
// WebSocket messages. Memory stays bounded: a length beyond `maxMessage` cannot be resynchronised and
// makes the stream unusable.
class FrameReader {
 public:
  explicit FrameReader(std::size_t maxMessage);

  // Appends bytes and calls `onFrame` for every complete frame, in order. Returns false (and leaves
  // `fault()` set) when the stream can no longer be read; no frame is delivered after that.
  bool feed(std::span<const std::uint8_t> bytes, const std::function<void(const ClientFrame&)>& onFrame);

  std::size_t pendingBytes() const { return pending_.size(); }
  const std::string& fault() const { return fault_; }

 private:
  enum class Prefix { Complete, Incomplete, Invalid };
  Prefix readPrefix(std::size_t offset, std::size_t& length, std::size_t& prefixBytes) const;

  std::size_t maxMessage_;
  std::vector<std::uint8_t> pending_;
  std::string fault_;
};

// The sequence bytes must run 0, 1, ..., 99, 0, ... on a socket.
class SequenceCheck {
 public:
  // Returns the expected value when `received` breaks the order, else -1. Follows the client either way
  // so that one slip is reported once, not on every later frame.
  int check(std::uint8_t received);

 private:
  int expected_ = 0;
};

}  // namespace lks::devserver
