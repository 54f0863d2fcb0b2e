#pragma once

#include <string>

#include "platform/scene/pixmap.hpp"
#include "platform/scene/text_layout.hpp"
#include "platform/scene/text_style.hpp"

namespace lks::scene {

// Measures and draws text: the page's 2D canvas (with web fonts once loaded) in the page, a
// deterministic stand-in natively (fixed advances, one box per glyph).
class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;

  virtual FontMetrics metrics(const TextStyle& style) = 0;
  virtual float measure(const std::string& line, const TextStyle& style) = 0;
  // The laid-out lines drawn on a transparent canvas, offset by the style's padding.
  virtual Pixmap draw(const TextLayout& layout, const TextStyle& style, int width, int height) = 0;
  // Changes when a web font finishes loading, so that texts drawn with a fallback are redrawn.
  virtual unsigned fontGeneration() const { return 0; }

  static TextRasterizer& platform();
};

}  // namespace lks::scene
