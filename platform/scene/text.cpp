/*
 * Lays out and rasterizes the text lazily. Each size, bounds or drawing request calls refresh,
 * which redoes the layout and texture only when the text or style changed or the rasterizer's font
 * generation moved. The drawn quad is the whole padded canvas, shifted up and left by the padding.
 * The reported rectangle keeps the unpadded layout size.
 */
#include "platform/scene/text.hpp"

#include <cmath>

#include "platform/scene/renderer.hpp"
#include "platform/scene/text_rasterizer.hpp"

namespace lks::scene {

Text::Text(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {}

void Text::setText(std::string text) {
  // Equal text keeps the cached texture and skips a redraw.
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

void Text::setStyle(TextStyle style) {
  style_ = std::move(style);
  dirty_ = true;
}

TextStyle& Text::editStyle() {
  dirty_ = true;
  return style_;
}

void Text::refresh() const {
  TextRasterizer& rasterizer = TextRasterizer::platform();
  // The font generation is checked too, so a text drawn before a web font loaded is redrawn with
  // that font.
  if (!dirty_ && fontGeneration_ == rasterizer.fontGeneration()) return;
  dirty_ = false;
  fontGeneration_ = rasterizer.fontGeneration();
  const FontMetrics metrics = rasterizer.metrics(style_);
  layout_ = layoutText(text_, style_, metrics, [&](const std::string& line) { return rasterizer.measure(line, style_); });
  const int width = static_cast<int>(std::ceil(layout_.width + 2 * style_.padding));
  const int height = static_cast<int>(std::ceil(layout_.height + 2 * style_.padding));
  // Empty text or a zero-sized layout drops the texture, so localRectangle is empty and nothing is
  // drawn.
  if (width <= 0 || height <= 0 || text_.empty()) {
    canvas_.reset();
    return;
  }
  // The previous canvas and its base are destroyed before the new one replaces them.
  if (canvas_) canvas_->destroy(true);
  canvas_ = Texture::fromPixmap(rasterizer.draw(layout_, style_, width, height));
}

float Text::measuredWidth() const {
  refresh();
  return layout_.width;
}

float Text::measuredHeight() const {
  refresh();
  return layout_.height;
}

void Text::beforeTransformUpdate() {
  refresh();
  Sprite::beforeTransformUpdate();
}

Rectangle Text::localRectangle() const {
  refresh();
  if (!canvas_) return {};
  return {-anchor.x * layout_.width, -anchor.y * layout_.height, layout_.width, layout_.height};
}

void Text::renderSelf(Renderer& renderer) {
  refresh();
  if (!canvas_ || !canvas_->valid()) return;
  Rectangle drawn = localRectangle();
  drawn.x -= style_.padding;
  drawn.y -= style_.padding;
  drawn.width = canvas_->width();
  drawn.height = canvas_->height();
  renderer.batch().drawQuad(canvas_->base(), worldSpace(), drawn, {}, tint, worldAlpha(), blendMode);
}

}  // namespace lks::scene
