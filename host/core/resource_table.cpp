#include "host/core/resource_table.hpp"

#include <brotli/decode.h>

#include <stdexcept>

namespace lks::host {
namespace {

constexpr std::string_view kEntryPage = "/index.html";
// Longer paths are not ours; they go straight to the entry page without any work on them.
constexpr std::size_t kMaxPathLength = 2048;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes %XX escapes; a "%" that does not start a valid escape stays as it is.
std::string percentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hexValue(text[i + 1]);
      const int low = hexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        decoded.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    decoded.push_back(text[i]);
  }
  return decoded;
}

}  // namespace

std::string lookupKey(std::string_view requestPath) {
  if (requestPath.ends_with('/')) requestPath.remove_suffix(1);
  std::string path = percentDecode(requestPath);
  if (path.empty()) return std::string(kEntryPage);
  if (path.front() != '/') path.insert(path.begin(), '/');
  return path;
}

const PackedResource& ResourceTable::resolve(std::string_view requestPath) const {
  if (requestPath.size() <= kMaxPathLength) {
    const std::string key = lookupKey(requestPath);
    for (const char* suffix : {"", ".html", "/index.html"}) {
      if (const auto* hit = find(key + suffix)) return *hit;
    }
  }
  const auto* entryPage = find(kEntryPage);
  if (entryPage == nullptr) throw std::logic_error("the resource table has no entry page");
  return *entryPage;
}

std::string decompress(const PackedResource& resource) {
  std::string out(resource.size, '\0');
  std::size_t decodedSize = out.size();
  const auto result = BrotliDecoderDecompress(resource.brotli.size(), resource.brotli.data(),
                                              &decodedSize, reinterpret_cast<uint8_t*>(out.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decodedSize != resource.size) {
    throw std::runtime_error("packaged resource " + std::string(resource.key) + " is corrupt");
  }
  return out;
}

}  // namespace lks::host
