#pragma once

#include <memory>

#include "platform/scene/texture.hpp"

namespace lks::scene {

// A texture the renderer draws into (light buffers, pre-rendered clips, exports).
class RenderTexture : public Texture {
 public:
  explicit RenderTexture(std::shared_ptr<BaseTexture> base) : Texture(std::move(base)) {}

  static std::shared_ptr<RenderTexture> create(int width, int height, ScaleMode scaleMode = ScaleMode::Linear);
  // The drawing is lost; the next render starts from transparent pixels.
  void resize(int width, int height) { base().resizeRenderTarget(width, height); }
};

}  // namespace lks::scene
