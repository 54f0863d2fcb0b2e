#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/text_style.hpp"

namespace lks::scene {

struct FontMetrics {
  float ascent = 0;
  float descent = 0;
  float height() const { return ascent + descent; }
};

// Lines placed in the text's box: explicit line breaks, then word wrapping.
struct TextLayout {
  struct Line {
    std::string text;
    float x;         // left of the line
    float baseline;  // y of the baseline
  };
  std::vector<Line> lines;
  float width = 0;   // the measured size, stroke included, padding excluded
  float height = 0;
};

using MeasureText = std::function<float(const std::string&)>;

TextLayout layoutText(const std::string& text, const TextStyle& style, const FontMetrics& metrics,
                      const MeasureText& measure);

// The text cut into lines no wider than `width` where possible, breaking at spaces, and inside
// words too when `breakWords` is on.
std::vector<std::string> wrapText(const std::string& text, float width, bool breakWords, const MeasureText& measure);

}  // namespace lks::scene
