/*
 * Creates a render texture over a new render-target base texture with the requested scale mode.
 */
#include "platform/scene/render_texture.hpp"

namespace lks::scene {

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height, ScaleMode scaleMode) {
  auto base = BaseTexture::forRendering(width, height);
  base->setScaleMode(scaleMode);
  return std::make_shared<RenderTexture>(std::move(base));
}

}  // namespace lks::scene
