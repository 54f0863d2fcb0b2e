#pragma once

#include "platform/scene/sprite.hpp"

namespace lks::scene {

// A rectangle of a given size covered by its texture repeated, shifted and scaled. Its texture's
// base is switched to repeat; the texture must span its whole base.
class TilingSprite : public Sprite {
 public:
  TilingSprite(std::shared_ptr<Texture> texture, float width, float height);

  Point tilePosition;
  Point tileScale{1, 1};

  // The size of the covered rectangle (not a scale, unlike other sprites).
  void setWidth(float width) override { size_.x = width; }
  void setHeight(float height) override { size_.y = height; }
  Point size() const { return size_; }

 protected:
  Rectangle localRectangle() const override;
  UvRect textureUvs() const override;
  void beforeTransformUpdate() override;

 private:
  Point size_;
};

}  // namespace lks::scene
