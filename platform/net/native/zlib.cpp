/*
 * Implements zlibInflate and zlibDeflate natively with zlib. Inflate doubles its output buffer
 * until the stream ends, stopping at kMaxInflatedBytes, and turns every zlib failure into a
 * ZlibError that carries zlib's message or status code. Deflate compresses in one call into a
 * buffer of zlib's worst-case size.
 */
#include "platform/net/zlib.hpp"

#include <zlib.h>

#include <string>

namespace lks::platform {
namespace {

// 15 window bits, +32: detect a zlib or gzip header.
constexpr int kAutoDetectHeader = 15 + 32;

std::string describe(const z_stream& z, int status) {
  return z.msg ? std::string(z.msg) : "zlib status " + std::to_string(status);
}

}  // namespace

std::vector<std::uint8_t> zlibInflate(std::span<const std::uint8_t> stream) {
  z_stream z{};
  if (inflateInit2(&z, kAutoDetectHeader) != Z_OK) throw ZlibError("inflate: cannot start");
  // The first guess is four times the input plus 64 bytes. For example, a 100-byte stream starts
  // with 464 bytes, then grows to 928, then 1856.
  std::vector<std::uint8_t> out(stream.size() * 4 + 64);
  z.next_in = const_cast<Bytef*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  int status = Z_OK;
  while (true) {
    // The output pointer is recomputed from total_out on each pass, because resize may have moved
    // the buffer.
    z.next_out = out.data() + z.total_out;
    z.avail_out = static_cast<uInt>(out.size() - z.total_out);
    status = ::inflate(&z, Z_NO_FLUSH);
    if (status == Z_STREAM_END) break;
    // Z_BUF_ERROR only means no progress could be made for lack of room, so it is handled like
    // Z_OK. Any other status ends the loop as an error.
    if (status != Z_OK && status != Z_BUF_ERROR) break;
    if (z.avail_out != 0) {
      // No room was missing: the input ran out before the stream ended.
      status = Z_DATA_ERROR;
      z.msg = const_cast<char*>("truncated stream");
      break;
    }
    // Output is full at the cap, so the stream needs more than kMaxInflatedBytes and is refused.
    if (out.size() >= kMaxInflatedBytes) {
      status = Z_MEM_ERROR;
      z.msg = const_cast<char*>("inflated data too large");
      break;
    }
    // min makes the last growth step land exactly on the cap, so the check above stops the
    // following round.
    out.resize(std::min(out.size() * 2, kMaxInflatedBytes));
  }
  const auto produced = z.total_out;
  // The error text is taken before inflateEnd, while z is still valid.
  const std::string error = status == Z_STREAM_END ? std::string() : describe(z, status);
  inflateEnd(&z);
  if (!error.empty()) throw ZlibError("inflate: " + error);
  out.resize(produced);
  return out;
}

std::vector<std::uint8_t> zlibDeflate(std::span<const std::uint8_t> bytes) {
  // compressBound gives the most that compress2 can produce, so one call is enough. size comes
  // back holding the actual length, which trims the output.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<std::uint8_t> out(size);
  const int status = compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()),
                               Z_DEFAULT_COMPRESSION);
  if (status != Z_OK) throw ZlibError("deflate: zlib status " + std::to_string(status));
  out.resize(size);
  return out;
}

}  // namespace lks::platform
