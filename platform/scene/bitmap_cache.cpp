/*
 * Draws a node's subtree once into an offscreen texture sized to its whole-pixel local bounds,
 * then on every render draws that texture as one quad with the node's world space and opacity. The
 * texture is made only on the first render after the cache exists. draw temporarily gives the node
 * an identity space and full opacity, so the subtree lands in local pixels, then restores both.
 */
#include "platform/scene/bitmap_cache.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/batch_renderer.hpp"
#include "platform/scene/container.hpp"
#include "platform/scene/render_texture.hpp"
#include "platform/scene/renderer.hpp"

namespace lks::scene {

BitmapCache::BitmapCache() = default;
BitmapCache::~BitmapCache() = default;

void BitmapCache::render(Container& node, Renderer& renderer) {
  if (!texture_) draw(node, renderer);
  // Empty bounds still received a 1 x 1 texture above, so the cache is not rebuilt each frame, but
  // nothing is drawn.
  if (bounds_.empty()) return;
  renderer.batch().drawQuad(texture_->base(), node.worldSpace(), bounds_, {}, 0xFFFFFF, node.worldAlpha(),
                            BlendMode::Normal);
}

void BitmapCache::draw(Container& node, Renderer& renderer) {
  const Rectangle local = node.getLocalBounds();
  const float left = std::floor(local.x), top = std::floor(local.y);
  // Bounds are snapped outward to whole pixels: local x from 2.5 to 10.2 gives left 2 and width 11
  // - 2 = 9.
  bounds_ = {left, top, std::ceil(local.right()) - left, std::ceil(local.bottom()) - top};
  texture_ = RenderTexture::create(static_cast<int>(std::max(1.0f, bounds_.width)), static_cast<int>(std::max(1.0f, bounds_.height)));
  if (bounds_.empty()) return;

  // Draw the subtree in the node's own coordinates at full opacity, then put its world state back.
  const Space world = node.space_;
  const float worldAlpha = node.worldAlpha_;
  node.space_ = Space();
  node.worldAlpha_ = 1;
  // Children are refreshed under the identity space so renderContent draws them relative to the
  // node rather than the surface.
  for (auto& child : node.children_) {
    if (child->visible) child->updateTransform(node.space_, 1);
  }
  renderer.pushTarget(&texture_->base(), bounds_);
  renderer.clearTarget(0, 0);
  node.renderContent(renderer);
  renderer.popTarget();
  node.space_ = world;
  node.worldAlpha_ = worldAlpha;
  // Re-running the children's updates under the restored state puts their world spaces back for
  // hit tests.
  for (auto& child : node.children_) {
    if (child->visible) child->updateTransform(node.space_, worldAlpha);
  }
}

}  // namespace lks::scene
