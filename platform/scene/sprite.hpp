#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/scene/batch_renderer.hpp"
#include "platform/scene/blend_mode.hpp"
#include "platform/scene/container.hpp"
#include "platform/scene/texture.hpp"

namespace lks::scene {

// A textured rectangle with children. Draws nothing while its texture is missing or still loading.
class Sprite : public Container {
 public:
  explicit Sprite(std::shared_ptr<Texture> texture = nullptr);

  Point anchor;                  // fractions of the texture's size placed at the origin
  std::uint32_t tint = 0xFFFFFF;  // multiplies this sprite's colours only, never its children's
  BlendMode blendMode = BlendMode::Normal;

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture);

  // The sprite's own drawn size, children left out. Sizes set before the texture has arrived are kept
  // and applied once it has.
  float width() const override;
  float height() const override;
  void setWidth(float width) override;
  void setHeight(float height) override;

 protected:
  void renderSelf(Renderer& renderer) override;
  void addSelfBounds(const Space& space, Bounds& out) const override;
  bool containsLocal(Point local) const override;
  void destroyTextures() override;
  void beforeTransformUpdate() override;

  // The drawn rectangle in local pixels, and the texture coordinates spread over it.
  virtual Rectangle localRectangle() const;
  virtual UvRect textureUvs() const;
  bool hasValidTexture() const { return texture_ && texture_->valid(); }

 private:
  // Sets the scale that gives `value` pixels, or keeps the size until the texture has arrived.
  void applySize(float value, float unscaled, float& scaleAxis, std::optional<float>& wanted);

  std::shared_ptr<Texture> texture_;
  std::optional<float> wantedWidth_;
  std::optional<float> wantedHeight_;
};

}  // namespace lks::scene
