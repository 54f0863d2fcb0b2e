#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace lks::host {

// One packaged file, brotli-compressed at build time.
struct PackedResource {
  std::string_view key;  // begins with "/"
  std::string_view mimeType;
  std::span<const unsigned char> brotli;
  std::size_t size;                                // decompressed size
  std::span<const std::string_view> scriptHashes;  // HTML only: "'sha256-…'" of each inline script
};

// The packaged resource table, looked up by exact key through a perfect hash made at build time.
class ResourceTable {
 public:
  using Finder = const PackedResource* (*)(std::string_view key);

  ResourceTable(std::span<const PackedResource> entries, Finder finder)
      : entries_(entries), finder_(finder) {}

  const PackedResource* find(std::string_view key) const { return finder_(key); }
  std::span<const PackedResource> entries() const { return entries_; }

  // The entry served for a request path: the path, then path + ".html", path + "/index.html", and
  // finally the entry page, so that an unknown path never yields an error page.
  const PackedResource& resolve(std::string_view requestPath) const;

 private:
  std::span<const PackedResource> entries_;
  Finder finder_;
};

// The request path as a table key: one trailing "/" dropped, percent-escapes decoded, "" → "/index.html".
std::string lookupKey(std::string_view requestPath);

// The file's original bytes. Throws std::runtime_error when the stored data is corrupt.
std::string decompress(const PackedResource& resource);

// Defined by the generated table that the program links.
const ResourceTable& packagedResources();

}  // namespace lks::host
