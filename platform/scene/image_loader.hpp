#pragma once

#include <functional>
#include <string>

#include "platform/scene/pixmap.hpp"

namespace lks::scene {

// Fetches and decodes pictures by address: the page's image elements in the page; natively PNG files
// (or bytes from an injected fetch).
class ImageLoader {
 public:
  using Loaded = std::function<void(Pixmap pixmap)>;
  using Failed = std::function<void(const std::string& reason)>;

  virtual ~ImageLoader() = default;
  // Exactly one of the callbacks is called, possibly before this returns.
  virtual void load(const std::string& url, Loaded loaded, Failed failed) = 0;

  static ImageLoader& platform();
};

}  // namespace lks::scene
