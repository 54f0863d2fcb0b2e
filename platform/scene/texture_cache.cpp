/*
 * Hands out one texture per address: fromUrl creates an empty texture, starts the loader and lets
 * its callbacks fill or fail the base, which they reference only weakly; destroy empties that base
 * and forgets the address.
 */
#include "platform/scene/texture_cache.hpp"

#include "platform/system/console.hpp"

namespace lks::scene {

TextureCache::TextureCache(ImageLoader& loader) : loader_(loader) {}

TextureCache& TextureCache::shared() {
  static TextureCache cache(ImageLoader::platform());
  return cache;
}

std::shared_ptr<Texture> TextureCache::fromUrl(const std::string& url) {
  // operator[] inserts a null slot for a new address, so a slot that is already set means the load
  // has already started.
  auto& slot = textures_[url];
  if (slot) return slot;
  auto base = std::make_shared<BaseTexture>();
  slot = std::make_shared<Texture>(base);
  // The texture may be destroyed or forgotten before its picture arrives.
  std::weak_ptr<BaseTexture> weak = base;
  loader_.load(
      url,
      [weak, url](Pixmap pixmap) {
        if (auto target = weak.lock()) target->setPixmap(std::move(pixmap), url);
      },
      [weak, url](const std::string& reason) {
        platform::logError("Picture not loaded: " + url + " (" + reason + ")");
        if (auto target = weak.lock()) target->fail(reason);
      });
  return slot;
}

void TextureCache::destroy(const std::string& url) {
  const auto it = textures_.find(url);
  if (it == textures_.end()) return;
  it->second->destroy(true);
  textures_.erase(it);
}

}  // namespace lks::scene
