/*
 * Keeps the scene views it owns and, once a frame, draws each view's stage into that view's render
 * texture with the shared renderer, then passes the texture to the view's presenter. A view whose
 * presenter reports it is no longer attached is removed instead of drawn.
 */
#include "platform/scene/scene_views.hpp"

#include <algorithm>

#include "platform/scene/renderer.hpp"

namespace lks::scene {

// Reads the whole drawing into the pixmap kept here, reusing its storage from one frame to the
// next.
void PixmapPresenter::present(Renderer& renderer, RenderTexture& drawing) { renderer.readPixels(drawing, pixels_); }

SceneView::SceneView(int width, int height, std::unique_ptr<ViewPresenter> presenter)
    : width_(width), height_(height), drawing_(RenderTexture::create(width, height)), presenter_(std::move(presenter)) {}

void SceneView::resize(int width, int height) {
  width_ = width;
  height_ = height;
  drawing_->resize(width, height);
}

SceneViews::SceneViews(Renderer& renderer) : renderer_(renderer) {}

SceneViews::~SceneViews() {
  while (!views_.empty()) remove(*views_.back());
}

SceneView& SceneViews::add(int width, int height, std::unique_ptr<ViewPresenter> presenter) {
  views_.push_back(std::make_unique<SceneView>(width, height, std::move(presenter)));
  return *views_.back();
}

void SceneViews::remove(SceneView& view) {
  const auto it = std::find_if(views_.begin(), views_.end(), [&view](const auto& v) { return v.get() == &view; });
  if (it == views_.end()) return;
  // Taking ownership before erasing keeps the view alive while the destroyed listeners run; a
  // listener that calls remove again no longer finds it in the list.
  auto owned = std::move(*it);
  views_.erase(it);
  owned->destroyed.emit();
}

void SceneViews::renderAll() {
  // i advances only after a view is drawn, because removing a view shifts the next one into slot
  // i.
  for (std::size_t i = 0; i < views_.size();) {
    SceneView& view = *views_[i];
    if (!view.presenter_->attached()) {
      remove(view);
      continue;
    }
    renderer_.render(view.stage_, view.drawing_.get());
    view.presenter_->present(renderer_, *view.drawing_);
    ++i;
  }
}

}  // namespace lks::scene
