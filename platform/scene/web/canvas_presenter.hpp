#pragma once

#include <emscripten/val.h>

#include "platform/scene/scene_views.hpp"

namespace lks::scene {

// Shows a scene view in a 2D canvas element of an HTML window; attached while the canvas is in the
// document.
class CanvasPresenter final : public ViewPresenter {
 public:
  explicit CanvasPresenter(emscripten::val canvas);
  bool attached() const override;
  void present(Renderer& renderer, RenderTexture& drawing) override;

 private:
  emscripten::val canvas_;
  emscripten::val context_;
};

}  // namespace lks::scene
