// Pictures in the page: an image element loads and decodes them (cross-origin, so that their pixels
// may be read), a 2D canvas hands the pixels over.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <unordered_map>

#include "platform/scene/base_texture.hpp"
#include "platform/system/console.hpp"
#include "platform/scene/image_loader.hpp"

namespace lks::scene {
namespace {

struct Pending {
  std::string url;
  ImageLoader::Loaded loaded;
  ImageLoader::Failed failed;
  std::vector<std::uint8_t> straight;
  int width = 0;
  int height = 0;
};

std::unordered_map<int, Pending>& pending() {
  static std::unordered_map<int, Pending> requests;
  return requests;
}

// JavaScript calls back into C++; nothing may be thrown across.
void finish(int request, bool ok, const std::string& reason) {
  const auto it = pending().find(request);
  if (it == pending().end()) return;
  Pending done = std::move(it->second);
  pending().erase(it);
  try {
    if (ok) {
      done.loaded(Pixmap::fromStraight(done.width, done.height, done.straight.data()));
    } else {
      done.failed(reason);
    }
  } catch (const std::exception& error) {
    platform::logError("Picture " + done.url + ": " + error.what());
  }
}

EM_JS(void, lks_scene_fetch_image, (const char* url, int request), {
  const image = new Image();
  image.crossOrigin = 'anonymous';
  image.onload = function() {
    const width = image.naturalWidth;
    const height = image.naturalHeight;
    const target = _lks_scene_image_arrived(request, width, height);
    if (!target) return;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    let pixels = null;
    try {
      pixels = context.getImageData(0, 0, width, height).data;
    } catch (error) {
      _lks_scene_image_done(request, 0);
      return;
    }
    HEAPU8.set(pixels, target);
    _lks_scene_image_done(request, 1);
  };
  image.onerror = function() { _lks_scene_image_done(request, -1); };
  image.src = UTF8ToString(url);
});

class BrowserImageLoader final : public ImageLoader {
 public:
  void load(const std::string& url, Loaded loaded, Failed failed) override {
    const int request = ++lastRequest_;
    pending()[request] = Pending{url, std::move(loaded), std::move(failed), {}, 0, 0};
    lks_scene_fetch_image(url.c_str(), request);
  }

 private:
  int lastRequest_ = 0;
};

}  // namespace

ImageLoader& ImageLoader::platform() {
  static BrowserImageLoader loader;
  return loader;
}

}  // namespace lks::scene

extern "C" {

// The picture is decoded: room for its pixels, or null when its size is refused.
EMSCRIPTEN_KEEPALIVE std::uint8_t* lks_scene_image_arrived(int request, int width, int height) {
  using namespace lks::scene;
  const auto it = pending().find(request);
  if (it == pending().end()) return nullptr;
  if (width <= 0 || height <= 0 || !BaseTexture::acceptsSize(width, height, it->second.url)) {
    finish(request, false, "refused size");
    return nullptr;
  }
  it->second.width = width;
  it->second.height = height;
  it->second.straight.assign(static_cast<std::size_t>(width) * height * 4, 0);
  return it->second.straight.data();
}

// 1: the pixels are in place; 0: the host sent no CORS headers; -1: the picture did not load.
EMSCRIPTEN_KEEPALIVE void lks_scene_image_done(int request, int status) {
  lks::scene::finish(request, status == 1, status == 0 ? "cross-origin pixels refused" : "not loaded");
}
}
