// Text: line breaking and layout with a known measure, then measured and drawn with the native
// stand-in font (every character 0.5 em wide, ascent 0.8 em, descent 0.2 em).
#include "platform/scene/text.hpp"
#include "render_fixture.hpp"

namespace lks::scene::testing {
namespace {

// Ten pixels a character (code point).
float tenPerCharacter(const std::string& s) {
  float n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return 10 * n;
}

struct WrapCase {
  const char* name;
  std::string text;
  float width;
  bool breakWords;
  std::vector<std::string> lines;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksLines) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(wrapText(c.text, c.width, c.breakWords, tenPerCharacter), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wrap,
    ::testing::Values(WrapCase{"AtSpaces", "aaa bbb ccc", 70, false, {"aaa bbb", "ccc"}},
                      WrapCase{"KeepsExplicitBreaks", "a\nb c\r\n\nd", 100, false, {"a", "b c", "", "d"}},
                      WrapCase{"LongWordStaysWholeByDefault", "ab abcdefghij", 40, false, {"ab", "abcdefghij"}},
                      WrapCase{"LongWordIsBrokenWhenAsked", "ab abcdefghij", 40, true, {"ab", "abcd", "efgh", "ij"}},
                      WrapCase{"NeverCutsACharacter", "ééééé", 20, true, {"éé", "éé", "é"}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(TextLayout, CentresLinesAndCountsStrokeInTheSize) {
  TextStyle style;
  style.align = TextAlign::Center;
  style.strokeThickness = 4;
  const TextLayout layout = layoutText("a\nbbb", style, {16, 4}, tenPerCharacter);
  EXPECT_FLOAT_EQ(layout.width, 34);
  EXPECT_FLOAT_EQ(layout.height, 48);  // two lines of 20 + 4
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_FLOAT_EQ(layout.lines[0].x, 12);
  EXPECT_FLOAT_EQ(layout.lines[1].x, 2);
  EXPECT_FLOAT_EQ(layout.lines[1].baseline, 2 + 24 + 16);
}

class TextRender : public RenderTest {};

TEST_F(TextRender, MeasuredSizeAndGlyphsWhereTheLayoutPutsThem) {
  Container root;
  TextStyle style;
  style.fontSize = 20;
  style.fill = 0xFFFFFF;
  style.padding = 3;
  Text& text = root.addChild(std::make_unique<Text>("AB", style));
  text.position = {10, 10};
  EXPECT_FLOAT_EQ(text.measuredWidth(), 20);
  EXPECT_FLOAT_EQ(text.measuredHeight(), 20);
  EXPECT_FLOAT_EQ(text.width(), 20) << "padding is not part of the size";
  // Glyph boxes: x from 1.5 to 8.5 of each 10-pixel advance, y from 4 to 16 (the baseline).
  expectPixels(draw(root), {{15, 20, 0xFFFFFFFF}, {25, 20, 0xFFFFFFFF}, {10, 20, 0x000000FF}, {20, 20, 0x000000FF},
                            {15, 13, 0x000000FF}, {15, 27, 0x000000FF}});

  text.setText("A");
  text.tint = 0xFF0000;
  EXPECT_FLOAT_EQ(text.width(), 10);
  expectPixels(draw(root), {{15, 20, 0xFF0000FF}, {25, 20, 0x000000FF}});
}

TEST_F(TextRender, StrokeSurroundsTheFill) {
  Container root;
  TextStyle style;
  style.fontSize = 20;
  style.fill = 0xFFFFFF;
  style.stroke = 0x00FF00;
  style.strokeThickness = 4;
  root.addChild(std::make_unique<Text>("A", style));
  // The glyph box moves by half the stroke: x 3.5..10.5, y 6..18; the stroke adds 2 around it.
  expectPixels(draw(root), {{7, 12, 0xFFFFFFFF}, {2, 12, 0x00FF00FF}, {7, 19, 0x00FF00FF}, {7, 21, 0x000000FF}});
}

}  // namespace
}  // namespace lks::scene::testing
