#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/container.hpp"
#include "platform/scene/pixmap.hpp"
#include "platform/scene/renderer.hpp"
#include "platform/scene/texture.hpp"

namespace lks::scene::testing {

// A colour expected at a pixel, 0xRRGGBBAA premultiplied, as read back from the surface.
struct Probe {
  int x;
  int y;
  std::uint32_t rgba;
};

// Renders scenes offscreen with the process's one headless GL context and reads pixels back.
// Skips the test when the machine offers no GL without a display.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Draws `root` on a cleared opaque black surface of the given size and returns its pixels.
  Pixmap draw(Container& root, int width = 64, int height = 64);
  Renderer& renderer();

  // Expects every probe within `tolerance` per channel.
  static void expectPixels(const Pixmap& pixels, const std::vector<Probe>& probes, int tolerance = 3);
  static std::uint32_t rgbaAt(const Pixmap& pixels, int x, int y);
};

// A texture filled with one straight colour 0xRRGGBBAA.
std::shared_ptr<Texture> solidTexture(std::uint32_t rgba, int width = 10, int height = 10);
// A texture whose pixels come from a function of (x, y) giving straight 0xRRGGBBAA.
std::shared_ptr<Texture> patternTexture(int width, int height, const std::function<std::uint32_t(int, int)>& colourAt);

}  // namespace lks::scene::testing
