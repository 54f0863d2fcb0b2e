/*
 * Keeps a texture's size, state and the pixels that still need uploading, apart from the GL
 * objects the renderer creates. New pixels wait in pending_ until the renderer takes them with
 * takePendingUpload. Wrap and scale changes only mark the parameters dirty for the renderer to
 * apply. loaded fires on each move into Loaded, and failed fires on each fail. After destroy,
 * setPixmap and fail do nothing.
 */
#include "platform/scene/base_texture.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/system/console.hpp"
#include "platform/scene/gl_context.hpp"

namespace lks::scene {

std::uint32_t BaseTexture::nextUid() {
  // Ids start at 1 and grow by one for each texture created.
  static std::uint32_t last = 0;
  return ++last;
}

BaseTexture::~BaseTexture() { releaseGl(); }

std::shared_ptr<BaseTexture> BaseTexture::fromPixmap(Pixmap pixmap, const std::string& origin) {
  auto base = std::make_shared<BaseTexture>();
  base->setPixmap(std::move(pixmap), origin);
  return base;
}

std::shared_ptr<BaseTexture> BaseTexture::forRendering(int width, int height) {
  auto base = std::make_shared<BaseTexture>();
  base->renderTarget_ = true;
  base->resizeRenderTarget(width, height);
  return base;
}

bool BaseTexture::acceptsSize(int width, int height, const std::string& origin) {
  // Zero sizes pass here, but valid() still rejects a zero-sized texture. For example, 8192x8192
  // is accepted and 8193x1 is refused.
  if (width >= 0 && height >= 0 && width <= kMaxSize && height <= kMaxSize) return true;
  platform::logError("Texture refused, " + std::to_string(width) + "x" + std::to_string(height) + " pixels: " + origin);
  return false;
}

void BaseTexture::setPixmap(Pixmap pixmap, const std::string& origin) {
  if (state_ == State::Destroyed) return;
  if (!acceptsSize(pixmap.width, pixmap.height, origin)) {
    fail("too large");
    return;
  }
  width_ = pixmap.width;
  height_ = pixmap.height;
  pending_ = std::move(pixmap);
  // A setPixmap on a texture that is already loaded replaces its pixels without emitting loaded
  // again. One made after a failure does emit it.
  const bool first = state_ != State::Loaded;
  state_ = State::Loaded;
  if (first) loaded.emit();
}

void BaseTexture::fail(const std::string& reason) {
  if (state_ == State::Destroyed) return;
  state_ = State::Failed;
  width_ = height_ = 0;
  // Pixels queued before the failure are discarded, so the renderer uploads nothing for a failed
  // texture.
  pending_.reset();
  failed.emit(reason);
}

void BaseTexture::resizeRenderTarget(int width, int height) {
  // Sizes are clamped into range: forRendering(0, 20000) gives a 1x8192 target.
  width_ = std::clamp(width, 1, kMaxSize);
  height_ = std::clamp(height, 1, kMaxSize);
  state_ = State::Loaded;
  // Reallocated at the next bind; the old drawing is not kept.
  pending_ = Pixmap();
}

void BaseTexture::destroy() {
  releaseGl();
  pending_.reset();
  width_ = height_ = 0;
  state_ = State::Destroyed;
}

void BaseTexture::setWrapMode(WrapMode mode) {
  // Setting the same mode again leaves the flag alone, so the renderer does not reapply parameters
  // needlessly.
  if (mode != wrapMode_) parametersDirty_ = true;
  wrapMode_ = mode;
}

void BaseTexture::setScaleMode(ScaleMode mode) {
  if (mode != scaleMode_) parametersDirty_ = true;
  scaleMode_ = mode;
}

std::optional<Pixmap> BaseTexture::takePendingUpload() {
  std::optional<Pixmap> out;
  // After the swap pending_ is empty, so each batch of pixels is handed out once.
  out.swap(pending_);
  return out;
}

void BaseTexture::releaseGl() {
  // GL names are deleted only while a context is current; otherwise they are just forgotten.
  if (GlContext::current()) {
    if (glFramebuffer_) glDeleteFramebuffers(1, &glFramebuffer_);
    if (glTexture_) glDeleteTextures(1, &glTexture_);
  }
  glFramebuffer_ = glTexture_ = 0;
}

}  // namespace lks::scene
