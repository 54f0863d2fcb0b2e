/*
 * Covers its own rectangle by sending texture coordinates past 0..1 to a base that is set to
 * repeat.
 */
#include "platform/scene/tiling_sprite.hpp"

namespace lks::scene {

TilingSprite::TilingSprite(std::shared_ptr<Texture> texture, float width, float height)
    : Sprite(std::move(texture)), size_{width, height} {}

void TilingSprite::beforeTransformUpdate() {
  if (texture()) texture()->base().setWrapMode(WrapMode::Repeat);
  Sprite::beforeTransformUpdate();
}

Rectangle TilingSprite::localRectangle() const {
  if (!hasValidTexture()) return {};
  return {-anchor.x * size_.x, -anchor.y * size_.y, size_.x, size_.y};
}

UvRect TilingSprite::textureUvs() const {
  const float tileWidth = texture()->width() * tileScale.x, tileHeight = texture()->height() * tileScale.y;
  // An invalid texture reports zero width, as does a zero tile scale; either collapses the UVs
  // instead of dividing by zero.
  if (tileWidth == 0 || tileHeight == 0) return {0, 0, 0, 0};
  // For example, a 32-wide tile shifted by 8 over a width of 64 gives u from -0.25 to 1.75.
  return {-tilePosition.x / tileWidth, -tilePosition.y / tileHeight, (size_.x - tilePosition.x) / tileWidth,
          (size_.y - tilePosition.y) / tileHeight};
}

}  // namespace lks::scene
