#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/scene/image_loader.hpp"
#include "platform/scene/texture.hpp"

namespace lks::scene {

// Textures by address: the first request starts the load, later ones share the same texture. A
// texture is empty (and sprites draw nothing) until its picture arrives; a picture that cannot be
// loaded leaves it empty for good, with a console error.
class TextureCache {
 public:
  explicit TextureCache(ImageLoader& loader);

  std::shared_ptr<Texture> fromUrl(const std::string& url);
  bool contains(const std::string& url) const { return textures_.count(url) != 0; }
  // Forgets the address (the next request loads again) and destroys the texture.
  void destroy(const std::string& url);

  // The cache of the platform's loader.
  static TextureCache& shared();

 private:
  ImageLoader& loader_;
  std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace lks::scene
