/*
 * Copies a canvas's current pixels into a new base texture once; later drawing on the canvas does
 * not reach the texture.
 */
#include "platform/scene/web/canvas_texture.hpp"

#include <vector>

namespace lks::scene {

using emscripten::val;

std::shared_ptr<Texture> textureFromCanvas(const val& canvas) {
  const int width = canvas["width"].as<int>(), height = canvas["height"].as<int>();
  auto base = std::make_shared<BaseTexture>();
  // A refused or empty canvas still yields a texture, on a failed base, so the caller always gets
  // one.
  if (!BaseTexture::acceptsSize(width, height, "canvas") || width == 0 || height == 0) {
    base->fail("refused size");
    return std::make_shared<Texture>(base);
  }
  const val data = canvas.call<val>("getContext", std::string("2d")).call<val>("getImageData", 0, 0, width, height)["data"];
  std::vector<std::uint8_t> straight(static_cast<std::size_t>(width) * height * 4);
  val(emscripten::typed_memory_view(straight.size(), straight.data())).call<void>("set", data);
  base->setPixmap(Pixmap::fromStraight(width, height, straight.data()), "canvas");
  return std::make_shared<Texture>(base);
}

}  // namespace lks::scene
