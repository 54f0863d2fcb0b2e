#pragma once

#include <string>

#include "platform/scene/sprite.hpp"
#include "platform/scene/text_layout.hpp"
#include "platform/scene/text_style.hpp"

namespace lks::scene {

class TextRasterizer;

// A text drawn into its own texture, redrawn when its text or style changes (or when a web font it
// waited for arrives). Its size is the measured one, without the padding.
class Text : public Sprite {
 public:
  explicit Text(std::string text = "", TextStyle style = {});

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const TextStyle& style() const { return style_; }
  void setStyle(TextStyle style);
  // Changes the style in place; the text is redrawn at the next frame.
  TextStyle& editStyle();

  float measuredWidth() const;
  float measuredHeight() const;

 protected:
  Rectangle localRectangle() const override;
  void renderSelf(Renderer& renderer) override;
  void beforeTransformUpdate() override;

 private:
  void refresh() const;

  std::string text_;
  TextStyle style_;
  mutable bool dirty_ = true;
  mutable unsigned fontGeneration_ = 0;
  mutable TextLayout layout_;
  mutable std::shared_ptr<Texture> canvas_;
};

}  // namespace lks::scene
