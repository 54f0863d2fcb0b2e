#include "host/core/resource_table.hpp"

#include <brotli/decode.h>

#include <stdexcept>

#include "platform/system/percent_decoding.hpp"

namespace lks::host {
namespace {

constexpr std::string_view kEntryPage = "/index.html";
// Longer paths are not ours; they go straight to the entry page without any work on them.
constexpr std::size_t kMaxPathLength = 2048;

}  // namespace

std::string lookupKey(std::string_view requestPath) {
  if (requestPath.ends_with('/')) requestPath.remove_suffix(1);
  // A "%" that starts no escape stays as written, as the page's own address would keep it.
  std::string path = platform::percentDecodeLenient(requestPath);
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
