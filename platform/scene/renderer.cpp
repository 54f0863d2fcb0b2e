/*
 * Draws a scene graph with OpenGL ES through a stack of render targets, each a texture with a
 * framebuffer or the page's default framebuffer, together with the frame of scene space it covers.
 * render updates transforms, pushes a target, optionally clears, renders the root and pops; every
 * push and pop flushes the batch first so queued quads reach the target they were made for.
 * Without a screen it draws into an offscreen texture, and screen reads go there too.
 */
#include "platform/scene/renderer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/scene/base_texture.hpp"
#include "platform/scene/batch_renderer.hpp"
#include "platform/scene/container.hpp"
#include "platform/scene/filter_system.hpp"
#include "platform/scene/gl_context.hpp"
#include "platform/scene/render_texture.hpp"

namespace lks::scene {
namespace {

// Product of the ancestors' alphas, so a subtree rendered in place fades as it does in the whole
// scene.
float ancestorsAlpha(const Container& node) {
  float alpha = 1;
  for (const Container* p = node.parent(); p; p = p->parent()) alpha *= p->alpha;
  return alpha;
}

// Rounds out to whole pixels so partly covered ones are included: x 1.5, width 2 gives x 1, width
// 3.
Rectangle roundedOut(const Rectangle& r) {
  const float left = std::floor(r.x), top = std::floor(r.y);
  return {left, top, std::ceil(r.right()) - left, std::ceil(r.bottom()) - top};
}

}  // namespace

Renderer::Renderer(GlContext& context, const RendererOptions& options)
    : options_(options), width_(std::max(1, options.width)), height_(std::max(1, options.height)),
      onScreen_(context.hasScreen()) {
  // Nearest filtering keeps the offscreen picture pixel-exact when sampled.
  if (!onScreen_) offscreen_ = RenderTexture::create(width_, height_, ScaleMode::Nearest);
  batch_ = std::make_unique<BatchRenderer>(*this);
  filters_ = std::make_unique<FilterSystem>(*this);
  // Flat 2D drawing: no depth test, and no culling so mirrored quads still draw.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
}

Renderer::~Renderer() = default;

void Renderer::resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  if (offscreen_) offscreen_->resize(width_, height_);
}

BaseTexture& Renderer::screenTexture() { return offscreen_->base(); }

void Renderer::render(Container& root, RenderTexture* target, const RenderOptions& options) {
  // The count resets only at an outermost render, so nested renders add to it.
  if (targets_.empty()) drawCalls_ = 0;
  if (options.inPlace) {
    // In place, the root keeps the space and fading it has under its parent; otherwise it starts
    // from the given transform or the identity at full alpha.
    root.updateTransform(root.parent() ? root.parent()->currentSpace() : Space(), ancestorsAlpha(root));
  } else {
    root.updateTransform(options.transform ? Space(*options.transform) : Space(), 1);
  }
  // An explicit target first, then the page's framebuffer (null) when on screen, else the
  // offscreen texture.
  BaseTexture* texture = target ? &target->base() : (onScreen_ ? nullptr : &screenTexture());
  const Rectangle frame = texture ? Rectangle{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                                  : Rectangle{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  pushTarget(texture, frame);
  if (options.clear) {
    // Only the final picture gets the opaque background; render textures clear to transparent.
    const bool opaque = !target && !options_.transparent;
    clearTarget(opaque ? options_.background : 0, opaque ? 1.0f : 0.0f);
  }
  root.render(*this);
  popTarget();
}

void Renderer::pushTarget(BaseTexture* texture, const Rectangle& frame) {
  batch_->flush();
  targets_.push_back({texture, frame});
  activate(targets_.back());
}

void Renderer::popTarget() {
  batch_->flush();
  targets_.pop_back();
  if (!targets_.empty()) activate(targets_.back());
}

void Renderer::activate(const Target& target) {
  const Rectangle& f = target.frame;
  bool flip = false;
  if (target.texture) {
    BaseTexture& texture = *target.texture;
    // Binding first allocates the texture's storage, which must exist before it is attached to a
    // framebuffer.
    bindTexture(texture, 0);
    // The framebuffer is created on the texture's first use as a target and reused after.
    if (!texture.glFramebuffer()) {
      glGenFramebuffers(1, &texture.glFramebuffer());
      glBindFramebuffer(GL_FRAMEBUFFER, texture.glFramebuffer());
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.glTexture(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, texture.glFramebuffer());
    glViewport(0, 0, static_cast<GLsizei>(f.width), static_cast<GLsizei>(f.height));
  } else {
    // The page's canvas: GL's rows go upwards, the scene's downwards.
    flip = true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
  }
  // Maps the frame onto clip space: a frame 0, 0, 800, 600 sends x 0 to -1 and x 800 to 1;
  // flipped, y 0 goes to 1 at the top. Unflipped textures store the frame's top in row 0, so their
  // rows are read in scene order.
  projection_ = Mat4();
  projection_.at(0, 0) = 2 / f.width;
  projection_.at(0, 3) = -2 * f.x / f.width - 1;
  projection_.at(1, 1) = (flip ? -2 : 2) / f.height;
  projection_.at(1, 3) = flip ? 1 + 2 * f.y / f.height : -2 * f.y / f.height - 1;
}

void Renderer::clearTarget(std::uint32_t rgb, float alpha) {
  batch_->flush();
  // The clear colour is premultiplied like all colours here.
  glClearColor(((rgb >> 16) & 0xFF) / 255.0f * alpha, ((rgb >> 8) & 0xFF) / 255.0f * alpha, (rgb & 0xFF) / 255.0f * alpha,
               alpha);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::bindTexture(BaseTexture& texture, unsigned unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!texture.glTexture()) glGenTextures(1, &texture.glTexture());
  glBindTexture(GL_TEXTURE_2D, texture.glTexture());
  if (auto pending = texture.takePendingUpload()) {
    // A render target or empty upload only allocates storage, with no pixels.
    const bool empty = texture.isRenderTarget() || pending->pixels.empty();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 empty ? nullptr : pending->pixels.data());
  }
  // Wrap and filter are set only after they change.
  if (texture.parametersDirty()) {
    const GLint wrap = texture.wrapMode() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = texture.scaleMode() == ScaleMode::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    texture.parametersApplied();
  }
}

void Renderer::setBlendMode(BlendMode mode) {
  // The cached mode is skipped unless copy mode disabled blending since.
  if (blend_ == mode && !blendCopy_) return;
  blend_ = mode;
  blendCopy_ = false;
  glEnable(GL_BLEND);
  if (mode == BlendMode::Add) {
    // Additive for Add; every other mode uses premultiplied source-over.
    glBlendFunc(GL_ONE, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

// Copy mode disables blending so drawn pixels replace the destination.
void Renderer::setBlendCopy() {
  if (blendCopy_) return;
  blendCopy_ = true;
  glDisable(GL_BLEND);
}

void Renderer::readBound(int x, int y, int width, int height, bool flipRows, Pixmap& out) {
  out.resize(std::max(0, width), std::max(0, height));
  if (width <= 0 || height <= 0) return;
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
  // GL reads rows bottom-up; swapping row r with row height - 1 - r puts them top-down.
  if (flipRows) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int r = 0; r < height / 2; ++r) {
      std::swap_ranges(out.pixels.begin() + static_cast<std::ptrdiff_t>(r * row),
                       out.pixels.begin() + static_cast<std::ptrdiff_t>((r + 1) * row),
                       out.pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - r) * row));
    }
  }
  // The read may have bound another framebuffer, so the current target is rebound.
  if (!targets_.empty()) activate(targets_.back());
}

Pixmap Renderer::readPixels(const Rectangle& area) {
  // Without a screen the picture is in the offscreen texture.
  if (!onScreen_) return readPixels(*offscreen_, area);
  Rectangle r = roundedOut(area);
  r.clipTo({0, 0, static_cast<float>(width_), static_cast<float>(height_)});
  batch_->flush();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Pixmap out;
  // GL's origin is the bottom-left: with height 600, a rectangle at y 100, 50 high starts at GL
  // row 450.
  readBound(static_cast<int>(r.x), static_cast<int>(height_ - r.bottom()), static_cast<int>(r.width),
            static_cast<int>(r.height), true, out);
  return out;
}

void Renderer::readPixels(RenderTexture& texture, const Rectangle& area, Pixmap& out) {
  Rectangle r = roundedOut(area);
  BaseTexture& base = texture.base();
  r.clipTo({0, 0, static_cast<float>(base.width()), static_cast<float>(base.height())});
  // Checked after clipping; an unusable texture gives an empty pixmap.
  if (!base.valid()) {
    out.resize(0, 0);
    return;
  }
  // Pushing the texture binds its framebuffer for reading; its rows are already in scene order, so
  // no flip.
  pushTarget(&base, {0, 0, static_cast<float>(base.width()), static_cast<float>(base.height())});
  readBound(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height), false,
            out);
  popTarget();
}

Pixmap Renderer::readPixels(RenderTexture& texture, const Rectangle& area) {
  Pixmap out;
  readPixels(texture, area, out);
  return out;
}

void Renderer::readPixels(RenderTexture& texture, Pixmap& out) {
  readPixels(texture, {0, 0, static_cast<float>(texture.base().width()), static_cast<float>(texture.base().height())}, out);
}

Pixmap Renderer::readPixels(RenderTexture& texture) {
  Pixmap out;
  readPixels(texture, out);
  return out;
}

std::shared_ptr<RenderTexture> Renderer::generateTexture(Container& node) {
  // The node keeps its parent's space but full alpha, so the snapshot ignores ancestors' fading.
  node.updateTransform(node.parent() ? node.parent()->currentSpace() : Space(), 1);
  Rectangle bounds = roundedOut(node.getBounds());
  // At least one pixel, so an empty node still gives a usable texture.
  bounds.width = std::max(1.0f, bounds.width);
  bounds.height = std::max(1.0f, bounds.height);
  auto texture = RenderTexture::create(static_cast<int>(bounds.width), static_cast<int>(bounds.height));
  // The frame is the node's bounds, so that area of the scene fills the texture.
  pushTarget(&texture->base(), bounds);
  clearTarget(0, 0);
  node.render(*this);
  popTarget();
  return texture;
}

Pixmap Renderer::extract(Container& node) {
  // Renders the node into a new texture and reads it back whole.
  auto texture = generateTexture(node);
  return readPixels(*texture);
}

}  // namespace lks::scene
