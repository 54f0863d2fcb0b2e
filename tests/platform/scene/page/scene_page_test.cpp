// The scene graph in the real host: the page is photographed and its parts looked for at their
// places, among them the square that shows the page's own check of the text stroke. The screenshot is kept as an artefact.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/capture_image.hpp"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb pixelAt(const lks::test::CaptureImage& capture, int x, int y) {
  const std::uint32_t word = capture.pixel(x, y);
  return {static_cast<int>((word >> 16) & 0xFF), static_cast<int>((word >> 8) & 0xFF), static_cast<int>(word & 0xFF)};
}

::testing::AssertionResult near(Rgb got, Rgb want) {
  if (std::abs(got.r - want.r) <= 24 && std::abs(got.g - want.g) <= 24 && std::abs(got.b - want.b) <= 24) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got " << got.r << "," << got.g << "," << got.b << " want " << want.r << ","
                                       << want.g << "," << want.b;
}

TEST(ScenePage, HostShowsSpritesPerspectiveTextAndFilter) {
  std::filesystem::create_directories(LKS_ARTIFACTS);
  const std::string shot = std::string(LKS_ARTIFACTS) + "/scene_page.png";
  std::filesystem::remove(shot);
  const std::string command = std::string(LKS_SCENE_PAGE_HOST) + " --screenshot " + shot + " --quit-after 6000";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const lks::test::CaptureImage surface(shot);
  ASSERT_GT(surface.largeur(), 0) << "no screenshot at " << shot;
  // The canvas sits where the page's default margins put it: its top-left is the first background
  // pixel on the diagonal.
  int origin = 0;
  while (origin < 100 && !near(pixelAt(surface, origin, origin), {0x22, 0x22, 0x22})) ++origin;
  ASSERT_LT(origin, 100) << "no canvas in the screenshot";
  const auto pixelAt = [&](const lks::test::CaptureImage& s, int x, int y) { return ::pixelAt(s, origin + x, origin + y); };
  EXPECT_TRUE(near(pixelAt(surface, 30, 30), {255, 0, 0})) << "sprite";
  EXPECT_TRUE(near(pixelAt(surface, 150, 30), {0x22, 0x22, 0x22})) << "background";
  EXPECT_TRUE(near(pixelAt(surface, 220, 30), {0, 255, 0})) << "the page's check of the text stroke (red: it covers glyphs)";
  EXPECT_TRUE(near(pixelAt(surface, 160, 120), {0, 255, 0})) << "flat sprite under the camera";
  EXPECT_TRUE(near(pixelAt(surface, 290, 30), {0, 0, 128})) << "sprite darkened by the colour-matrix filter";
  // The flat sprite is a trapezoid: its far edge is narrower than its near edge.
  EXPECT_TRUE(near(pixelAt(surface, 64, 150), {0, 255, 0})) << "near edge";
  EXPECT_TRUE(near(pixelAt(surface, 64, 90), {0x22, 0x22, 0x22})) << "far edge";
  int textPixels = 0;
  for (int y = 196; y < 230; ++y) {
    for (int x = 10; x < 130; ++x) textPixels += pixelAt(surface, x, y).r > 200;
  }
  EXPECT_GT(textPixels, 100) << "text";
}

}  // namespace
