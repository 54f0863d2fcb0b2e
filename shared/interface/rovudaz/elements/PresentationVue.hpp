#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/dom/node.hpp"
#include "platform/scene/scene_views.hpp"

namespace lks {

// Shows a small scene view in its drawing surface inside an HTML holder; the view lives while the
// holder is in the document. In the page a 2D canvas; natively the last drawing is kept.
class PresentationVue final : public scene::ViewPresenter {
 public:
  PresentationVue(dom::Node support, dom::Node surface);
  ~PresentationVue() override;

  bool attached() const override;
  void present(scene::Renderer& renderer, scene::RenderTexture& drawing) override;
  // Straight red, green, blue and alpha at a pixel of the last drawing, when there is one.
  std::optional<std::array<std::uint8_t, 4>> pixel(int x, int y) const;

 private:
  struct Page;
  dom::Node support_;
  dom::Node surface_;
  std::unique_ptr<Page> page_;
};

}  // namespace lks
