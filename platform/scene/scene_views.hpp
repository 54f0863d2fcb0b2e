#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/scene/container.hpp"
#include "platform/scene/pixmap.hpp"
#include "platform/scene/render_texture.hpp"
#include "platform/scene/signal.hpp"

namespace lks::scene {

class Renderer;

// Where a scene view's drawing goes, and whether its holder is still shown.
class ViewPresenter {
 public:
  virtual ~ViewPresenter() = default;
  virtual bool attached() const = 0;
  virtual void present(Renderer& renderer, RenderTexture& drawing) = 0;
};

// Natively: keeps the last drawing; attached until told otherwise.
class PixmapPresenter final : public ViewPresenter {
 public:
  bool attached() const override { return attached_; }
  void present(Renderer& renderer, RenderTexture& drawing) override;
  void detach() { attached_ = false; }
  const Pixmap& pixels() const { return pixels_; }

 private:
  bool attached_ = true;
  Pixmap pixels_;
};

// A small live scene inside an HTML window.
class SceneView {
 public:
  SceneView(int width, int height, std::unique_ptr<ViewPresenter> presenter);

  Container& stage() { return stage_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void resize(int width, int height);
  ViewPresenter& presenter() { return *presenter_; }

  Signal<> destroyed;  // the view is about to be freed

 private:
  friend class SceneViews;
  Container stage_;
  int width_;
  int height_;
  std::shared_ptr<RenderTexture> drawing_;
  std::unique_ptr<ViewPresenter> presenter_;
};

// Draws every scene view once a frame with the one shared renderer (and so the one GL context), and
// frees the views whose holders left the document on the first frame after they did.
class SceneViews {
 public:
  explicit SceneViews(Renderer& renderer);
  // Each view still held says it is ending, so that its holder forgets it.
  ~SceneViews();
  SceneViews(const SceneViews&) = delete;
  SceneViews& operator=(const SceneViews&) = delete;

  SceneView& add(int width, int height, std::unique_ptr<ViewPresenter> presenter);
  void remove(SceneView& view);
  void renderAll();
  std::size_t size() const { return views_.size(); }

 private:
  Renderer& renderer_;
  std::vector<std::unique_ptr<SceneView>> views_;
};

}  // namespace lks::scene
