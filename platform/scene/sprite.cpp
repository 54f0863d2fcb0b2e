/*
 * Draws the sprite as one textured quad through the batch renderer, sized to the texture and
 * shifted by the anchor. Width and height are stored as scale factors. A size set while the
 * texture has no width is kept and retried before each transform update, and turns into a scale
 * once it can. Bounds use the four corners mapped through the given space, and leave out corners
 * that lie behind the eye.
 */
#include "platform/scene/sprite.hpp"

#include <cmath>

#include "platform/scene/batch_renderer.hpp"
#include "platform/scene/renderer.hpp"

namespace lks::scene {

Sprite::Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

void Sprite::setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

void Sprite::applySize(float value, float unscaled, float& scaleAxis, std::optional<float>& wanted) {
  if (unscaled > 0) {
    // copysign keeps a mirrored axis mirrored: with scale.x = -2 on a 50 px wide texture, setting
    // the width to 200 gives -4.
    scaleAxis = std::copysign(value / unscaled, scaleAxis);
    wanted.reset();
  } else {
    wanted = value;
  }
}

float Sprite::width() const { return std::abs(scale.x) * localRectangle().width; }
float Sprite::height() const { return std::abs(scale.y) * localRectangle().height; }

void Sprite::setWidth(float value) { applySize(value, localRectangle().width, scale.x, wantedWidth_); }
void Sprite::setHeight(float value) { applySize(value, localRectangle().height, scale.y, wantedHeight_); }

void Sprite::beforeTransformUpdate() {
  // Retried before each update, so a pending size becomes a scale on the first update after the
  // texture turns valid.
  if (wantedWidth_) setWidth(*wantedWidth_);
  if (wantedHeight_) setHeight(*wantedHeight_);
}

Rectangle Sprite::localRectangle() const {
  if (!hasValidTexture()) return {};
  const float w = texture_->width(), h = texture_->height();
  return {-anchor.x * w, -anchor.y * h, w, h};
}

UvRect Sprite::textureUvs() const {
  UvRect uv;
  texture_->uvs(uv.u0, uv.v0, uv.u1, uv.v1);
  return uv;
}

void Sprite::renderSelf(Renderer& renderer) {
  if (!hasValidTexture()) return;
  renderer.batch().drawQuad(texture_->base(), worldSpace(), localRectangle(), textureUvs(), tint, worldAlpha(), blendMode);
}

void Sprite::addSelfBounds(const Space& space, Bounds& out) const {
  const Rectangle r = localRectangle();
  if (r.empty()) return;
  const float xs[2] = {r.x, r.right()}, ys[2] = {r.y, r.bottom()};
  for (float x : xs) {
    for (float y : ys) {
      Point p;
      if (space.drawnAt(x, y, p)) out.addPoint(p.x, p.y);
    }
  }
}

bool Sprite::containsLocal(Point local) const { return localRectangle().contains(local.x, local.y); }

void Sprite::destroyTextures() {
  if (texture_) texture_->destroy(true);
}

}  // namespace lks::scene
