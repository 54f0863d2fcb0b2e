#pragma once

#include "platform/scene/sprite.hpp"

namespace lks::scene {

// A texture stretched to a size with its four corners kept unscaled: the borders stretch along one
// axis, the middle along both. Used for window frames and bars.
class NineSlicePlane : public Sprite {
 public:
  NineSlicePlane(std::shared_ptr<Texture> texture, float left, float top, float right, float bottom);

  float leftWidth, topHeight, rightWidth, bottomHeight;

  // The stretched size (not a scale); the texture's own size until set.
  void setWidth(float width) override { size_.x = width; }
  void setHeight(float height) override { size_.y = height; }

 protected:
  Rectangle localRectangle() const override;
  void renderSelf(Renderer& renderer) override;

 private:
  Point size_{-1, -1};
};

}  // namespace lks::scene
