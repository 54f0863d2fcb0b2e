// Text in the page: measured and drawn by a 2D canvas, so web fonts and the page's shaping apply.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <vector>

#include "platform/scene/text_rasterizer.hpp"

namespace lks::scene {
namespace {

unsigned& generation() {
  static unsigned value = 0;
  return value;
}

EM_JS(void, lks_scene_text_context, (const char* font), {
  if (!Module.lksTextCanvas) {
    Module.lksTextCanvas = document.createElement('canvas');
    Module.lksTextContext = Module.lksTextCanvas.getContext('2d', {willReadFrequently: true});
  }
  Module.lksTextContext.font = UTF8ToString(font);
});

EM_JS(double, lks_scene_text_measure, (const char* text), {
  return Module.lksTextContext.measureText(UTF8ToString(text)).width;
});

EM_JS(void, lks_scene_text_metrics, (double* out), {
  const m = Module.lksTextContext.measureText('|\u00c9q\u00c5');
  const ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : m.actualBoundingBoxAscent;
  const descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : m.actualBoundingBoxDescent;
  HEAPF64[out >> 3] = ascent;
  HEAPF64[(out >> 3) + 1] = descent;
});

// Whether the font is ready; if not, its loading is started and reported through the callback.
EM_JS(int, lks_scene_font_ready, (const char* font), {
  const name = UTF8ToString(font);
  if (!document.fonts || document.fonts.check(name)) return 1;
  Module.lksFontsAsked = Module.lksFontsAsked || {};
  if (!Module.lksFontsAsked[name]) {
    Module.lksFontsAsked[name] = true;
    document.fonts.load(name).then(function() { _lks_scene_font_loaded(); }, function() {});
  }
  return 0;
});

EM_JS(void, lks_scene_text_begin, (int width, int height, const char* fill, const char* stroke, double thickness), {
  const canvas = Module.lksTextCanvas;
  const font = Module.lksTextContext.font;
  canvas.width = width;
  canvas.height = height;
  const context = Module.lksTextContext;
  context.font = font;  // resizing the canvas resets its state
  context.textBaseline = 'alphabetic';
  context.fillStyle = UTF8ToString(fill);
  context.strokeStyle = UTF8ToString(stroke);
  context.lineWidth = thickness;
  context.lineJoin = 'round';
  context.miterLimit = 10;
});

EM_JS(void, lks_scene_text_line, (const char* text, double x, double baseline, int stroke), {
  const line = UTF8ToString(text);
  if (stroke) Module.lksTextContext.strokeText(line, x, baseline);
  else Module.lksTextContext.fillText(line, x, baseline);
});

EM_JS(void, lks_scene_text_pixels, (unsigned char* target, int width, int height), {
  HEAPU8.set(Module.lksTextContext.getImageData(0, 0, width, height).data, target);
});

std::string css(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}

class CanvasTextRasterizer final : public TextRasterizer {
 public:
  FontMetrics metrics(const TextStyle& style) override {
    use(style);
    double values[2] = {0, 0};
    lks_scene_text_metrics(values);
    return {static_cast<float>(values[0]), static_cast<float>(values[1])};
  }

  float measure(const std::string& line, const TextStyle& style) override {
    use(style);
    return static_cast<float>(lks_scene_text_measure(line.c_str()));
  }

  Pixmap draw(const TextLayout& layout, const TextStyle& style, int width, int height) override {
    use(style);
    lks_scene_text_begin(width, height, css(style.fill).c_str(), css(style.stroke).c_str(), style.strokeThickness);
    // Every stroke before any fill: the stroke stays outside the glyphs, even where lines overlap
    // (a line's stroke drawn after the line above would cover that line's descenders). The round
    // joins keep it at the same distance from the glyph at sharp corners.
    for (const int stroke : {1, 0}) {
      if (stroke && style.strokeThickness <= 0) continue;
      for (const TextLayout::Line& line : layout.lines) {
        lks_scene_text_line(line.text.c_str(), line.x + style.padding, line.baseline + style.padding, stroke);
      }
    }
    std::vector<std::uint8_t> straight(static_cast<std::size_t>(width) * height * 4);
    lks_scene_text_pixels(straight.data(), width, height);
    return Pixmap::fromStraight(width, height, straight.data());
  }

  unsigned fontGeneration() const override { return generation(); }

 private:
  void use(const TextStyle& style) {
    const std::string font = style.cssFont();
    lks_scene_text_context(font.c_str());
    // A web font still loading is drawn with a fallback, and the text redrawn once it arrives.
    lks_scene_font_ready(font.c_str());
  }
};

}  // namespace

TextRasterizer& TextRasterizer::platform() {
  static CanvasTextRasterizer rasterizer;
  return rasterizer;
}

}  // namespace lks::scene

extern "C" EMSCRIPTEN_KEEPALIVE void lks_scene_font_loaded() { ++lks::scene::generation(); }
