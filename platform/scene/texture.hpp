#pragma once

#include <memory>
#include <optional>

#include "platform/scene/base_texture.hpp"
#include "platform/scene/geometry.hpp"

namespace lks::scene {

// A rectangle (the frame) of a base texture, in its pixels. Without an explicit frame it covers the
// whole base texture, also once a picture that was still loading arrives.
class Texture {
 public:
  explicit Texture(std::shared_ptr<BaseTexture> base, std::optional<Rectangle> frame = std::nullopt);

  static std::shared_ptr<Texture> fromPixmap(Pixmap pixmap);
  // Shared 16 x 16 textures, white and opaque black: sprites of any size and colour are drawn with them.
  static const std::shared_ptr<Texture>& white();
  static const std::shared_ptr<Texture>& black();

  BaseTexture& base() const { return *base_; }
  const std::shared_ptr<BaseTexture>& sharedBase() const { return base_; }
  bool valid() const { return base_->valid(); }
  Rectangle frame() const;
  float width() const { return valid() ? frame().width : 0; }
  float height() const { return valid() ? frame().height : 0; }
  void setFrame(const Rectangle& frame) { frame_ = frame; }

  // Texture coordinates of the frame's corners: left, top, right, bottom.
  void uvs(float& u0, float& v0, float& u1, float& v1) const;

  // Destroying the base also empties every other texture on it.
  void destroy(bool destroyBase);

 private:
  std::shared_ptr<BaseTexture> base_;
  std::optional<Rectangle> frame_;
};

}  // namespace lks::scene
