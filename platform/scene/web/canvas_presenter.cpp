#include "platform/scene/web/canvas_presenter.hpp"

#include "platform/scene/renderer.hpp"

namespace lks::scene {

using emscripten::val;

CanvasPresenter::CanvasPresenter(val canvas) : canvas_(std::move(canvas)), context_(canvas_.call<val>("getContext", std::string("2d"))) {}

bool CanvasPresenter::attached() const { return canvas_["isConnected"].as<bool>(); }

void CanvasPresenter::present(Renderer& renderer, RenderTexture& drawing) {
  const Pixmap pixels = renderer.readPixels(drawing);
  const std::vector<std::uint8_t> straight = pixels.toStraight();
  if (straight.empty()) return;
  // The array constructor copies out of the module's memory before anything can move it.
  const val bytes = val::global("Uint8ClampedArray").new_(val(emscripten::typed_memory_view(straight.size(), straight.data())));
  const val image = val::global("ImageData").new_(bytes, pixels.width, pixels.height);
  context_.call<void>("putImageData", image, 0, 0);
}

}  // namespace lks::scene
