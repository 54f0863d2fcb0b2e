/*
 * Natively, the view's drawing is read back into memory after each frame, and pixels are looked up
 * there.
 */
#include "platform/scene/renderer.hpp"
#include "shared/interface/rovudaz/elements/PresentationVue.hpp"

namespace lks {

struct PresentationVue::Page {
  scene::Pixmap dessin;
};

PresentationVue::PresentationVue(dom::Node support, dom::Node surface)
    : support_(std::move(support)), surface_(std::move(surface)), page_(std::make_unique<Page>()) {}

PresentationVue::~PresentationVue() = default;

bool PresentationVue::attached() const { return dom::Node::document().contains(support_); }

void PresentationVue::present(scene::Renderer& renderer, scene::RenderTexture& drawing) {
  page_->dessin = renderer.readPixels(drawing);
}

std::optional<std::array<std::uint8_t, 4>> PresentationVue::pixel(int x, int y) const {
  const scene::Pixmap& dessin = page_->dessin;
  // Outside the last drawing's bounds there is no pixel.
  if (x < 0 || y < 0 || x >= dessin.width || y >= dessin.height) return std::nullopt;
  const std::uint8_t* p = dessin.at(x, y);
  // Back from premultiplied, as a picture's pixels are read.
  const auto droit = [a = p[3]](std::uint8_t c) { return a ? static_cast<std::uint8_t>(c * 255 / a) : std::uint8_t{0}; };
  return std::array<std::uint8_t, 4>{droit(p[0]), droit(p[1]), droit(p[2]), p[3]};
}

}  // namespace lks
