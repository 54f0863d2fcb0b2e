#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/blend_mode.hpp"
#include "platform/scene/geometry.hpp"
#include "platform/scene/mat4.hpp"
#include "platform/scene/pixmap.hpp"

namespace lks::scene {

class BaseTexture;
class BatchRenderer;
class Container;
class FilterSystem;
class GlContext;
class RenderTexture;

struct RendererOptions {
  int width = 640;
  int height = 480;
  std::uint32_t background = 0x000000;
  bool transparent = false;  // clear the screen to transparent instead of the background colour
  bool roundPixels = false;  // snap 2D sprite corners to whole pixels
};

struct RenderOptions {
  bool clear = true;
  // Render the node as a root under this transform (identity when absent)...
  std::optional<Matrix> transform;
  // ...or in its place in the tree, under its parent's current transform and opacity.
  bool inPlace = false;
};

// Draws a scene into the screen (the page's canvas; natively an offscreen surface) or into render
// textures, with the process's one GL context.
class Renderer {
 public:
  Renderer(GlContext& context, const RendererOptions& options = {});
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  void resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  void setBackground(std::uint32_t color) { options_.background = color; }

  // Updates the subtree's transforms, then draws it into `target` (the screen when null).
  void render(Container& root, RenderTexture* target = nullptr, const RenderOptions& options = {});

  // Premultiplied pixels of the screen, or of a render texture, in the given area (clipped).
  Pixmap readPixels(const Rectangle& area);
  Pixmap readPixels(RenderTexture& texture, const Rectangle& area);
  Pixmap readPixels(RenderTexture& texture);
  // The whole render texture into `out`, reusing its storage: for views read back every frame.
  void readPixels(RenderTexture& texture, Pixmap& out);
  // A new texture holding the subtree drawn over its bounds (its own transform included).
  std::shared_ptr<RenderTexture> generateTexture(Container& node);
  // The subtree drawn over its bounds (pixel export; Pixmap::toStraight for a bitmap).
  Pixmap extract(Container& node);

  // Draw calls since the last top-level render began.
  std::size_t drawCalls() const { return drawCalls_; }

  // ---- For the drawing parts (nodes, batcher, filters) ----
  BatchRenderer& batch() { return *batch_; }
  FilterSystem& filterSystem() { return *filters_; }
  bool roundPixels() const { return options_.roundPixels; }
  const Mat4& projection() const { return projection_; }
  void bindTexture(BaseTexture& texture, unsigned unit);
  void setBlendMode(BlendMode mode);
  void setBlendCopy();
  void countDrawCall() { ++drawCalls_; }

  // Draw into `texture` (the screen when null), where `frame` (in scene pixels) covers the texture's
  // top-left frame.width x frame.height pixels. Targets nest; popTarget restores the previous one.
  void pushTarget(BaseTexture* texture, const Rectangle& frame);
  void popTarget();
  const Rectangle& targetFrame() const { return targets_.back().frame; }
  void clearTarget(std::uint32_t rgb, float alpha);

 private:
  struct Target {
    BaseTexture* texture;
    Rectangle frame;
  };
  void activate(const Target& target);
  void readBound(int x, int y, int width, int height, bool flipRows, Pixmap& out);
  void readPixels(RenderTexture& texture, const Rectangle& area, Pixmap& out);
  BaseTexture& screenTexture();

  RendererOptions options_;
  int width_;
  int height_;
  bool onScreen_;
  std::shared_ptr<RenderTexture> offscreen_;  // the screen when the context has none
  std::unique_ptr<BatchRenderer> batch_;
  std::unique_ptr<FilterSystem> filters_;
  std::vector<Target> targets_;
  Mat4 projection_;
  std::optional<BlendMode> blend_;
  bool blendCopy_ = false;
  std::size_t drawCalls_ = 0;
};

}  // namespace lks::scene
