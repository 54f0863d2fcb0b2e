/*
 * Copies each finished view drawing into the canvas: the renderer reads its pixels, they are
 * turned into straight alpha, and putImageData shows them.
 */
#include "platform/scene/web/canvas_presenter.hpp"

#include "platform/scene/renderer.hpp"

namespace lks::scene {

using emscripten::val;

CanvasPresenter::CanvasPresenter(val canvas)
    : canvas_(std::move(canvas)), context_(canvas_.call<val>("getContext", std::string("2d"))), image_(val::null()) {}

bool CanvasPresenter::attached() const { return canvas_["isConnected"].as<bool>(); }

void CanvasPresenter::present(Renderer& renderer, RenderTexture& drawing) {
  renderer.readPixels(drawing, pixels_);
  // An empty read puts nothing, so the canvas keeps its previous frame.
  if (pixels_.pixels.empty()) return;
  pixels_.toStraight(straight_);
  // The ImageData is remade only on the first present or when the view's size differs from the
  // last one presented.
  if (image_.isNull() || image_["width"].as<int>() != pixels_.width || image_["height"].as<int>() != pixels_.height) {
    image_ = val::global("ImageData").new_(pixels_.width, pixels_.height);
  }
  // The view into the module's memory is used at once, before anything can grow that memory.
  image_["data"].call<void>("set", val(emscripten::typed_memory_view(straight_.size(), straight_.data())));
  context_.call<void>("putImageData", image_, 0, 0);
}

}  // namespace lks::scene
