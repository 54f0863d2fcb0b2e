#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/image_loader.hpp"

namespace lks::scene {

// Decodes PNG pictures natively. Bytes come from `fetch`; by default http(s) addresses go through the
// platform's HTTP client and anything else is a file, by path or file:// URL.
class PngImageLoader final : public ImageLoader {
 public:
  using Bytes = std::vector<std::uint8_t>;
  // Calls `got` with the bytes, or `failed` with the reason.
  using Fetch = std::function<void(const std::string& url, std::function<void(Bytes)> got, Failed failed)>;

  PngImageLoader();
  explicit PngImageLoader(Fetch fetch);

  void load(const std::string& url, Loaded loaded, Failed failed) override;

  static void fetchBytes(const std::string& url, std::function<void(Bytes)> got, Failed failed);

 private:
  Fetch fetch_;
};

// A PNG decoded into premultiplied RGBA; false when the bytes are not a PNG picture.
bool decodePng(const std::vector<std::uint8_t>& bytes, Pixmap& out, const std::string& origin);

}  // namespace lks::scene
