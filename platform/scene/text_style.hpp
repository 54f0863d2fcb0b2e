#pragma once

#include <cstdint>
#include <string>

namespace lks::scene {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string fontFamily = "Arial";
  float fontSize = 26;  // pixels
  std::string fontWeight = "normal";
  std::string fontStyle = "normal";
  std::uint32_t fill = 0x000000;
  TextAlign align = TextAlign::Left;  // of lines within the text block
  std::uint32_t stroke = 0x000000;
  float strokeThickness = 0;
  bool wordWrap = false;
  float wordWrapWidth = 100;
  bool breakWords = false;  // split words longer than a line
  float lineHeight = 0;     // 0: the font's height plus the stroke
  float padding = 0;        // extra pixels drawn around the text (for glyphs that overhang)

  // The font as CSS gives it, "bold 20px police-nom".
  std::string cssFont() const;
};

}  // namespace lks::scene
