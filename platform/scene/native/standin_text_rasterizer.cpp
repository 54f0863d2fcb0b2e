// Natively there is no font engine: glyphs are boxes of fixed advance, so that tests can predict
// every size and pixel.
#include "platform/scene/rasterizer.hpp"
#include "platform/scene/text_rasterizer.hpp"

namespace lks::scene {
namespace {

// Character width as a fraction of the font size, the same for every character including spaces.
constexpr float kAdvance = 0.5f;  // of the font size, for every character
constexpr float kAscent = 0.8f;
constexpr float kDescent = 0.2f;

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): a two-byte character counts
// once, so measure gives it one advance.
std::size_t countCodePoints(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

class StandInTextRasterizer final : public TextRasterizer {
 public:
  // Fixed fractions of the size: size 20 gives ascent 16 and descent 4.
  FontMetrics metrics(const TextStyle& style) override {
    return {style.fontSize * kAscent, style.fontSize * kDescent};
  }

  float measure(const std::string& line, const TextStyle& style) override {
    return static_cast<float>(countCodePoints(line)) * style.fontSize * kAdvance;
  }

  // Each non-space character becomes a box 70% of the advance wide and 60% of the font size tall
  // on the baseline: size 20 gives advance 10, a box from x + 1.5 to x + 8.5, 12 high.
  Pixmap draw(const TextLayout& layout, const TextStyle& style, int width, int height) override {
    Pixmap pixmap(width, height);
    const float advance = style.fontSize * kAdvance;
    const float glyphHeight = style.fontSize * kAscent * 0.75f;
    std::vector<Contour> strokes;
    std::vector<Contour> glyphs;
    for (const TextLayout::Line& line : layout.lines) {
      float x = line.x + style.padding;
      const float baseline = line.baseline + style.padding;
      for (const char c : line.text) {
        // Continuation bytes are skipped so a multi-byte character advances once, matching
        // measure.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
        if (c != ' ') {
          const float left = x + advance * 0.15f, right = x + advance * 0.85f, top = baseline - glyphHeight;
          glyphs.push_back({{left, top}, {right, top}, {right, baseline}, {left, baseline}});
          // The stroke box grows by half the thickness on each side of the glyph box.
          const float s = style.strokeThickness / 2;
          strokes.push_back({{left - s, top - s}, {right + s, top - s}, {right + s, baseline + s}, {left - s, baseline + s}});
        }
        x += advance;
      }
    }
    // Strokes are filled first so the glyph boxes cover their inside, leaving a rim of half the
    // thickness.
    if (style.strokeThickness > 0) fillContours(pixmap, {}, strokes, style.stroke, 1);
    fillContours(pixmap, {}, glyphs, style.fill, 1);
    return pixmap;
  }
};

}  // namespace

TextRasterizer& TextRasterizer::platform() {
  static StandInTextRasterizer rasterizer;
  return rasterizer;
}

}  // namespace lks::scene
