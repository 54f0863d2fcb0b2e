/*
 * In the page, each frame goes through a canvas presenter onto the surface canvas, and pixels are
 * read back from that canvas's 2D context.
 */
#include <emscripten/val.h>
#include <string>

#include "platform/scene/web/canvas_presenter.hpp"
#include "shared/interface/rovudaz/elements/PresentationVue.hpp"

using emscripten::val;

namespace lks {

struct PresentationVue::Page {
  scene::CanvasPresenter canevas;
};

PresentationVue::PresentationVue(dom::Node support, dom::Node surface)
    : support_(std::move(support)), surface_(std::move(surface)), page_(std::make_unique<Page>(Page{scene::CanvasPresenter(surface_.element())})) {}

PresentationVue::~PresentationVue() = default;

// The holder counts as attached only while the browser reports it connected to the document.
bool PresentationVue::attached() const { return support_.element()["isConnected"].isTrue(); }

void PresentationVue::present(scene::Renderer& renderer, scene::RenderTexture& drawing) {
  page_->canevas.present(renderer, drawing);
}

std::optional<std::array<std::uint8_t, 4>> PresentationVue::pixel(int x, int y) const {
  const val canevas = surface_.element();
  // The canvas's current size bounds the lookup.
  if (x < 0 || y < 0 || x >= canevas["width"].as<int>() || y >= canevas["height"].as<int>()) return std::nullopt;
  // A one-pixel ImageData, whose bytes are straight RGBA, not premultiplied.
  const val donnees = canevas.call<val>("getContext", std::string("2d")).call<val>("getImageData", x, y, 1, 1)["data"];
  return std::array<std::uint8_t, 4>{donnees[0].as<std::uint8_t>(), donnees[1].as<std::uint8_t>(),
                                     donnees[2].as<std::uint8_t>(), donnees[3].as<std::uint8_t>()};
}

}  // namespace lks
