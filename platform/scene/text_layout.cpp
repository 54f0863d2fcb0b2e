/*
 * Turns a string into positioned lines. It splits at newlines, can wrap each paragraph greedily
 * with the given measure function, and then measures every line to size the block and place each
 * line's left edge and baseline. The stroke widens the block by its full thickness and shifts the
 * lines by half of it.
 */
#include "platform/scene/text_layout.hpp"

#include <algorithm>
#include <sstream>

namespace lks::scene {
namespace {

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR just before an LF is dropped, so CRLF counts as one break; a lone CR stays in the line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') {
      lines.push_back(std::move(current));
      current.clear();
    } else {
      current += text[i];
    }
  }
  // The text after the last newline is always pushed, so an empty string gives one empty line and
  // "a\n" gives two.
  lines.push_back(std::move(current));
  return lines;
}

// UTF-8 code points, so that breaking a word never cuts a character.
std::vector<std::string> codePoints(const std::string& word) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < word.size();) {
    // The lead byte picks the sequence length. Continuation or malformed bytes count as one byte
    // each, and substr clips a truncated final sequence.
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(word[i]);
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    out.push_back(word.substr(i, length));
    i += length;
  }
  return out;
}

std::vector<std::string> wrapParagraph(const std::string& paragraph, float width, bool breakWords, const MeasureText& measure) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream words(paragraph);
  std::string word;
  // Words are read across any whitespace, so runs of spaces or tabs become one space in the
  // wrapped lines.
  while (words >> word) {
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (measure(candidate) <= width) {
      line = candidate;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    // A word that fits alone starts a new line. With breakWords off, any word does, even one wider
    // than the line.
    if (measure(word) <= width || !breakWords) {
      line = word;
      continue;
    }
    // Characters are added until the next one would overflow. A line always takes at least one
    // character, so a character wider than the width sits alone. The last piece stays open for the
    // words that follow.
    for (const std::string& character : codePoints(word)) {
      if (!line.empty() && measure(line + character) > width) {
        lines.push_back(std::move(line));
        line.clear();
      }
      line += character;
    }
  }
  // Pushed even when empty, so a blank paragraph still yields one line.
  lines.push_back(std::move(line));
  return lines;
}

}  // namespace

std::vector<std::string> wrapText(const std::string& text, float width, bool breakWords, const MeasureText& measure) {
  std::vector<std::string> out;
  for (const std::string& paragraph : splitLines(text)) {
    for (std::string& line : wrapParagraph(paragraph, width, breakWords, measure)) out.push_back(std::move(line));
  }
  return out;
}

TextLayout layoutText(const std::string& text, const TextStyle& style, const FontMetrics& metrics, const MeasureText& measure) {
  const std::vector<std::string> lines =
      style.wordWrap ? wrapText(text, style.wordWrapWidth, style.breakWords, measure) : splitLines(text);
  std::vector<float> widths;
  float widest = 0;
  for (const std::string& line : lines) {
    widths.push_back(measure(line));
    widest = std::max(widest, widths.back());
  }
  const float stroke = style.strokeThickness;
  // Example: with ascent 20, descent 6, stroke 2 and no line height set, each line is 28 pixels
  // tall.
  const float lineHeight = style.lineHeight > 0 ? style.lineHeight : metrics.height() + stroke;

  TextLayout layout;
  layout.width = widest + stroke;
  // The first line is at least the font's full height; three lines with the numbers above give 28
  // + 2 * 28 = 84. There is always at least one line, so size() - 1 never wraps.
  layout.height = std::max(lineHeight, metrics.height() + stroke) + static_cast<float>(lines.size() - 1) * lineHeight;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float x = stroke / 2;
    if (style.align == TextAlign::Right) x += widest - widths[i];
    if (style.align == TextAlign::Center) x += (widest - widths[i]) / 2;
    // With the numbers above, the second line's baseline is 1 + 28 + 20 = 49.
    const float baseline = stroke / 2 + static_cast<float>(i) * lineHeight + metrics.ascent;
    layout.lines.push_back({lines[i], x, baseline});
  }
  return layout;
}

}  // namespace lks::scene
