#pragma once

#include <memory>

#include "platform/scene/geometry.hpp"

namespace lks::scene {

class Container;
class RenderTexture;
class Renderer;

// A node's subtree drawn once into a texture over its local bounds, then drawn as that texture.
class BitmapCache {
 public:
  BitmapCache();
  ~BitmapCache();
  void render(Container& node, Renderer& renderer);

 private:
  void draw(Container& node, Renderer& renderer);

  std::shared_ptr<RenderTexture> texture_;
  Rectangle bounds_;
};

}  // namespace lks::scene
