#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <vector>

#include "platform/scene/scene_views.hpp"

namespace lks::scene {

// Shows a scene view in a 2D canvas element of an HTML window; attached while the canvas is in the
// document. Presenting every frame reuses its pixel buffers and the page's ImageData, which are
// remade only when the view's size changes.
class CanvasPresenter final : public ViewPresenter {
 public:
  explicit CanvasPresenter(emscripten::val canvas);
  bool attached() const override;
  void present(Renderer& renderer, RenderTexture& drawing) override;

 private:
  emscripten::val canvas_;
  emscripten::val context_;
  emscripten::val image_;  // ImageData of the last size presented
  Pixmap pixels_;
  std::vector<std::uint8_t> straight_;
};

}  // namespace lks::scene
