#include "platform/net/zlib.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <string>

// pako throws on a corrupt stream; the throw must not cross into the WebAssembly frames, so the page
// side catches it and keeps the result (or the error text, UTF-8) until the client has made room for it.
// Returns the result's length, or -1 - the error text's length.
EM_JS(int, lks_pako_run, (int deflate, const std::uint8_t* data, int size), {
  try {
    const input = HEAPU8.subarray(data, data + size);
    const result = deflate ? pako.deflate(input) : pako.inflate(input);
    if (!(result instanceof Uint8Array)) throw new Error('no output');
    Module.lksPakoResult = result;
    return result.length;
  } catch (error) {
    Module.lksPakoResult = new TextEncoder().encode(String(error && error.message ? error.message : error));
    return -1 - Module.lksPakoResult.length;
  }
});

// Copies the kept bytes out (none when destination is null) and forgets them.
EM_JS(void, lks_pako_take, (std::uint8_t* destination), {
  if (destination) HEAPU8.set(Module.lksPakoResult, destination);
  Module.lksPakoResult = null;
});

namespace lks::platform {
namespace {

std::vector<std::uint8_t> run(bool deflate, std::span<const std::uint8_t> input) {
  const std::string operation = deflate ? "deflate: " : "inflate: ";
  const int size = lks_pako_run(deflate ? 1 : 0, input.data(), static_cast<int>(input.size()));
  if (size < 0) {
    std::string error(static_cast<std::size_t>(-1 - size), '\0');
    lks_pako_take(reinterpret_cast<std::uint8_t*>(error.data()));
    throw ZlibError(operation + error);
  }
  if (static_cast<std::size_t>(size) > kMaxInflatedBytes) {
    lks_pako_take(nullptr);
    throw ZlibError(operation + "inflated data too large");
  }
  std::vector<std::uint8_t> out(static_cast<std::size_t>(size));
  lks_pako_take(out.data());
  return out;
}

}  // namespace

std::vector<std::uint8_t> zlibInflate(std::span<const std::uint8_t> stream) { return run(false, stream); }

std::vector<std::uint8_t> zlibDeflate(std::span<const std::uint8_t> bytes) { return run(true, bytes); }

}  // namespace lks::platform
