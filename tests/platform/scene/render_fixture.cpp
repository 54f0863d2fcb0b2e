/*
 * Shares one headless GL context and one renderer among all tests in the process and gives the
 * tests helpers for drawing, reading back and comparing pixels. headless() creates the context on
 * first use and the renderer only once a context exists; SetUp checks the context before any test
 * body runs. draw resizes the renderer, clears to opaque black, renders the tree and reads the
 * whole surface back. Probes compare 0xRRGGBBAA values channel by channel within a tolerance, and
 * textures are built from per-pixel straight colours packed the same way.
 */
#include "render_fixture.hpp"

#include <cstdio>
#include <cstdlib>

#include "platform/scene/gl_context.hpp"
#include "tests/support/manque_machine.hpp"

namespace lks::scene::testing {
namespace {

struct Headless {
  std::unique_ptr<GlContext> context = GlContext::create();
  std::unique_ptr<Renderer> renderer;
};

Headless& headless() {
  static Headless instance;
  // The renderer is created at most once, and only after a context exists; without a context it
  // stays null.
  if (instance.context && !instance.renderer) instance.renderer = std::make_unique<Renderer>(*instance.context);
  return instance;
}

std::string hex(std::uint32_t rgba) {
  char text[16];
  // Eight uppercase hex digits fit easily in the 16-byte buffer, including the terminator.
  std::snprintf(text, sizeof text, "%08X", rgba);
  return text;
}

}  // namespace

void RenderTest::SetUp() {
  if (!headless().context) LKS_SKIP_UNLESS_CI("no OpenGL ES context without a display on this machine");
}

Renderer& RenderTest::renderer() { return *headless().renderer; }

Pixmap RenderTest::draw(Container& root, int width, int height) {
  Renderer& r = renderer();
  r.resize(width, height);
  r.setBackground(0x000000);
  r.render(root);
  return r.readPixels({0, 0, static_cast<float>(width), static_cast<float>(height)});
}

std::uint32_t RenderTest::rgbaAt(const Pixmap& pixels, int x, int y) {
  const std::uint8_t* p = pixels.at(x, y);
  // Packs the four read-back bytes as R, G, B, A, so bytes 255, 0, 0, 255 become 0xFF0000FF and
  // compare directly with Probe::rgba.
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

void RenderTest::expectPixels(const Pixmap& pixels, const std::vector<Probe>& probes, int tolerance) {
  for (const Probe& probe : probes) {
    // ASSERT ends the helper on the first probe outside the surface, so probes after it go
    // unchecked.
    ASSERT_TRUE(probe.x >= 0 && probe.y >= 0 && probe.x < pixels.width && probe.y < pixels.height)
        << "probe outside the surface at " << probe.x << "," << probe.y;
    const std::uint32_t got = rgbaAt(pixels, probe.x, probe.y);
    bool near = true;
    // Shifts 0, 8, 16 and 24 compare each byte separately; the default tolerance of 3 absorbs
    // rounding such as 127 against 128.
    for (int shift = 0; shift < 32; shift += 8) {
      const int a = static_cast<int>((got >> shift) & 0xFF), b = static_cast<int>((probe.rgba >> shift) & 0xFF);
      near = near && std::abs(a - b) <= tolerance;
    }
    EXPECT_TRUE(near) << "at " << probe.x << "," << probe.y << ": got " << hex(got) << ", expected " << hex(probe.rgba);
  }
}

std::shared_ptr<Texture> solidTexture(std::uint32_t rgba, int width, int height) {
  return patternTexture(width, height, [rgba](int, int) { return rgba; });
}

std::shared_ptr<Texture> patternTexture(int width, int height, const std::function<std::uint32_t(int, int)>& colourAt) {
  // The size is computed in size_t so that width * height * 4 cannot overflow int; the buffer is
  // row-major with four bytes per pixel.
  std::vector<std::uint8_t> straight(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = colourAt(x, y);
      std::uint8_t* p = &straight[(static_cast<std::size_t>(y) * width + x) * 4];
      p[0] = static_cast<std::uint8_t>(c >> 24);
      p[1] = static_cast<std::uint8_t>(c >> 16);
      p[2] = static_cast<std::uint8_t>(c >> 8);
      p[3] = static_cast<std::uint8_t>(c);
    }
  }
  // The bytes are handed over as straight colour, not premultiplied.
  return Texture::fromPixmap(Pixmap::fromStraight(width, height, straight.data()));
}

}  // namespace lks::scene::testing
