/*
 * Implements the variable-length frame splitting and the per-socket sequence check. feed appends
 * the new bytes to a pending buffer, then decodes a length prefix at the current offset again and
 * again. Each complete frame goes to the callback as a span into that buffer, and the consumed
 * front of the buffer is erased in one go at the end. Those spans therefore stay valid only during
 * the callback. After a fault the reader refuses all further input.
 */
#include "devserver/game/frame_reader.hpp"

namespace lks::devserver {

namespace {
constexpr std::size_t kMaxPrefixBytes = 5;
constexpr int kSequenceModulo = 100;
}  // namespace

FrameReader::FrameReader(std::size_t maxMessage) : maxMessage_(maxMessage) {}

FrameReader::Prefix FrameReader::readPrefix(std::size_t offset, std::size_t& length, std::size_t& prefixBytes) const {
  std::uint64_t value = 0;
  for (std::size_t i = 0; offset + i < pending_.size(); ++i) {
    // A sixth byte means five bytes went by without one whose top bit is clear, e.g. five 0x80
    // bytes in a row give Invalid.
    if (i == kMaxPrefixBytes) return Prefix::Invalid;
    const std::uint8_t byte = pending_[offset + i];
    value |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) {
      // Example: bytes 0x85 0x02 give 5 | (2 << 7) = 261 in two prefix bytes; the low 7 bits come
      // first.
      if (value > maxMessage_) return Prefix::Invalid;
      length = static_cast<std::size_t>(value);
      prefixBytes = i + 1;
      return Prefix::Complete;
    }
  }
  return Prefix::Incomplete;
}

bool FrameReader::feed(std::span<const std::uint8_t> bytes, const std::function<void(const ClientFrame&)>& onFrame) {
  if (!fault_.empty()) return false;
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  std::size_t offset = 0;
  while (true) {
    std::size_t length = 0;
    std::size_t prefixBytes = 0;
    const Prefix prefix = readPrefix(offset, length, prefixBytes);
    if (prefix == Prefix::Invalid) {
      fault_ = "length prefix over " + std::to_string(maxMessage_) + " bytes";
      pending_.clear();
      return false;
    }
    // Prefix, one sequence byte, then length message bytes; a length of zero gives a frame with an
    // empty message.
    const std::size_t frameBytes = prefixBytes + 1 + length;
    // A short prefix or a short body waits for more bytes; the partial frame stays in pending_
    // from offset on.
    if (prefix == Prefix::Incomplete || pending_.size() - offset < frameBytes) break;
    const std::uint8_t* start = pending_.data() + offset;
    onFrame(ClientFrame{start[prefixBytes], std::span(start + prefixBytes + 1, length)});
    offset += frameBytes;
  }
  // Erasing once after the loop keeps the spans handed to onFrame pointing at live bytes while the
  // loop runs.
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(offset));
  return true;
}

int SequenceCheck::check(std::uint8_t received) {
  const int expected = expected_;
  // The expected value wraps at 100, so after 99 comes 0; a received 150 sets the next expected
  // value to 51.
  expected_ = (received + 1) % kSequenceModulo;
  return received == expected ? -1 : expected;
}

}  // namespace lks::devserver
