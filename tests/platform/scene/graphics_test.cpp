// Vector drawing baked into textures: fills, outlines, round shapes, rings and sectors.
#include <numbers>

#include "platform/scene/graphics.hpp"
#include "render_fixture.hpp"

namespace lks::scene::testing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Probes expect 0xRRGGBBAA, while beginFill and lineStyle take 0xRRGGBB colours.
constexpr std::uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF, kBlack = 0x000000FF;

struct Case {
  const char* name;
  std::function<void(Graphics&)> draw;
  std::vector<Probe> probes;
};

class GraphicsRender : public RenderTest, public ::testing::WithParamInterface<Case> {};

TEST_P(GraphicsRender, DrawsExpectedPixels) {
  Container root;
  GetParam().draw(root.addChild(std::make_unique<Graphics>()));
  // Each case draws on a new Graphics under an empty root, so no other node touches the probed
  // pixels.
  expectPixels(draw(root), GetParam().probes, 8);
}

// A rectangle at 5 with width 20 covers pixels 5 to 24, so 25 is black; a 4-wide outline on the
// edge at 10 spans 8 to 11; the ring covers radii 5 to 10 around 32.
const Case kCases[] = {
    {"FilledRectangle", [](Graphics& g) { g.beginFill(0xFF0000).drawRect(5, 5, 20, 10); },
     {{5, 5, kRed}, {24, 14, kRed}, {4, 10, kBlack}, {25, 10, kBlack}, {10, 15, kBlack}}},
    {"OutlineIsCentredOnTheEdge", [](Graphics& g) { g.lineStyle(4, 0x00FF00).drawRect(10, 10, 20, 20); },
     {{8, 20, kGreen}, {11, 20, kGreen}, {7, 20, kBlack}, {13, 20, kBlack}, {20, 20, kBlack}, {20, 31, kGreen}}},
    {"FillWithOpacity", [](Graphics& g) { g.beginFill(0xFFFFFF, 0.5f).drawRect(0, 0, 10, 10); },
     {{5, 5, 0x808080FF}}},
    {"Disc", [](Graphics& g) { g.beginFill(0x0000FF).drawCircle(32, 32, 10); },
     {{32, 32, kBlue}, {32, 23, kBlue}, {32, 20, kBlack}, {40, 40, kBlack}, {24, 32, kBlue}}},
    {"RingLeavesItsMiddleEmpty", [](Graphics& g) { g.beginFill(0x0000FF).drawAnnularSector(32, 32, 5, 10, 0, 2 * kPi); },
     {{32, 32, kBlack}, {39, 32, kBlue}, {32, 24, kBlue}, {32, 20, kBlack}}},
    {"SectorTurnsClockwiseFromTheRight",
     [](Graphics& g) { g.beginFill(0x0000FF).drawAnnularSector(32, 32, 0, 10, 0, kPi / 2); },
     {{35, 35, kBlue}, {28, 35, kBlack}, {35, 28, kBlack}, {28, 28, kBlack}}},
    {"RoundedCornersAreCut", [](Graphics& g) { g.beginFill(0xFF0000).drawRoundedRect(10, 10, 30, 20, 8); },
     {{10, 10, kBlack}, {11, 11, kBlack}, {13, 13, kRed}, {25, 20, kRed}, {10, 20, kRed}, {39, 29, kBlack}}},
    {"PolygonAndPathOutline",
     [](Graphics& g) {
       g.beginFill(0x00FF00).drawPolygon({{0, 0}, {20, 0}, {0, 20}}).endFill();
       // A 2-wide line along y = 40 covers rows 39 and 40, leaving row 42 black.
       g.lineStyle(2, 0xFF0000).moveTo(30, 40).lineTo(60, 40);
     },
     {{3, 3, kGreen}, {15, 15, kBlack}, {45, 40, kRed}, {45, 39, kRed}, {45, 42, kBlack}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, GraphicsRender, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Graphics, BoundsCoverShapesAndOutlinesAndFollowClear) {
  Graphics g;
  g.lineStyle(4, 0xFFFFFF).drawRect(10, 20, 30, 40);
  // The outline adds half its width, 2, on each side: x = 10 − 2 = 8 and width = 30 + 4 = 34.
  const Rectangle bounds = g.getLocalBounds();
  EXPECT_FLOAT_EQ(bounds.x, 8);
  EXPECT_FLOAT_EQ(bounds.y, 18);
  EXPECT_FLOAT_EQ(bounds.width, 34);
  EXPECT_FLOAT_EQ(bounds.height, 44);
  g.clear();
  EXPECT_TRUE(g.getLocalBounds().empty());
}

}  // namespace
}  // namespace lks::scene::testing
