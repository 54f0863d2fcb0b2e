#include "platform/scene/sprite.hpp"

#include <cmath>

#include "platform/scene/batch_renderer.hpp"
#include "platform/scene/renderer.hpp"

namespace lks::scene {

Sprite::Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

void Sprite::setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

void Sprite::applySize(float value, float textureSize, float& scaleAxis, std::optional<float>& wanted) {
  if (hasValidTexture() && textureSize > 0) {
    scaleAxis = std::copysign(value / textureSize, scaleAxis);
    wanted.reset();
  } else {
    wanted = value;
  }
}

void Sprite::setWidth(float value) { applySize(value, texture_ ? texture_->width() : 0, scale.x, wantedWidth_); }

void Sprite::setHeight(float value) { applySize(value, texture_ ? texture_->height() : 0, scale.y, wantedHeight_); }

void Sprite::beforeTransformUpdate() {
  if (wantedWidth_ && hasValidTexture()) setWidth(*wantedWidth_);
  if (wantedHeight_ && hasValidTexture()) setHeight(*wantedHeight_);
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
