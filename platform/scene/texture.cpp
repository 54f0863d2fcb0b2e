/*
 * Wraps a shared base texture with an optional frame; without a frame, the texture covers the
 * whole base. Texture coordinates are the frame divided by the base's size. Two shared 16x16
 * opaque fills, white and black, are built on first use and are never destroyed.
 */
#include "platform/scene/texture.hpp"

namespace lks::scene {
namespace {

std::shared_ptr<Texture> filled(std::uint8_t value) {
  Pixmap pixmap(16, 16);
  // Four bytes per pixel: the three colour channels get value, and alpha is 255.
  for (std::size_t i = 0; i < pixmap.pixels.size(); i += 4) {
    pixmap.pixels[i] = pixmap.pixels[i + 1] = pixmap.pixels[i + 2] = value;
    pixmap.pixels[i + 3] = 255;
  }
  return Texture::fromPixmap(std::move(pixmap));
}

}  // namespace

Texture::Texture(std::shared_ptr<BaseTexture> base, std::optional<Rectangle> frame)
    : base_(std::move(base)), frame_(frame) {}

std::shared_ptr<Texture> Texture::fromPixmap(Pixmap pixmap) {
  return std::make_shared<Texture>(BaseTexture::fromPixmap(std::move(pixmap)));
}

const std::shared_ptr<Texture>& Texture::white() {
  static const auto texture = filled(255);
  return texture;
}

const std::shared_ptr<Texture>& Texture::black() {
  static const auto texture = filled(0);
  return texture;
}

Rectangle Texture::frame() const {
  if (frame_) return *frame_;
  return {0, 0, static_cast<float>(base_->width()), static_cast<float>(base_->height())};
}

void Texture::uvs(float& u0, float& v0, float& u1, float& v1) const {
  const Rectangle f = frame();
  const float w = static_cast<float>(base_->width()), h = static_cast<float>(base_->height());
  // An empty base gives all-zero coordinates instead of dividing by zero.
  if (w <= 0 || h <= 0) {
    u0 = v0 = u1 = v1 = 0;
    return;
  }
  // Example: the frame (16, 0, 16, 16) in a 64x32 base gives u from 0.25 to 0.5 and v from 0 to
  // 0.5.
  u0 = f.x / w;
  v0 = f.y / h;
  u1 = f.right() / w;
  v1 = f.bottom() / h;
}

void Texture::destroy(bool destroyBase) {
  // The shared white and black textures outlive every sprite drawn with them.
  if (this == white().get() || this == black().get()) return;
  if (destroyBase) base_->destroy();
  // Leaves an explicit empty frame, so frame() no longer falls back to the base's size.
  frame_ = Rectangle{};
}

}  // namespace lks::scene
