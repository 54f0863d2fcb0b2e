// The page that the scene test opens in the real host: sprites, a flat sprite under the perspective
// camera, a text and a filtered sprite, drawn every frame with WebGL 2.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "platform/scene/animation_frames.hpp"
#include "platform/scene/camera3d.hpp"
#include "platform/scene/color_matrix_filter.hpp"
#include "platform/scene/gl_context.hpp"
#include "platform/scene/node3d.hpp"
#include "platform/scene/renderer.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/scene/text.hpp"
#include "platform/scene/text_rasterizer.hpp"
#include "platform/scene/ticker.hpp"

using namespace lks::scene;

namespace {

Pixmap rasterize(const std::string& text, const TextStyle& style) {
  TextRasterizer& rasterizer = TextRasterizer::platform();
  const TextLayout layout = layoutText(text, style, rasterizer.metrics(style),
                                       [&](const std::string& line) { return rasterizer.measure(line, style); });
  return rasterizer.draw(layout, style, static_cast<int>(std::ceil(layout.width)), static_cast<int>(std::ceil(layout.height)));
}

// The page's text stroke lies outside the glyphs: lines set so close that each overlaps the one
// above keep every pixel their fill covers fully, and a black ring surrounds them. Drawn as a green
// square when it holds, red when not, for the screenshot.
bool strokeStaysOutsideGlyphs() {
  TextStyle style;
  style.fontSize = 32;
  style.fill = 0xFFFFFF;
  style.stroke = 0x000000;
  style.lineHeight = 12;
  const std::string text = "Hgy\nHgy\nHgy";
  const Pixmap fill = rasterize(text, style);
  style.strokeThickness = 8;
  const Pixmap stroked = rasterize(text, style);
  const int shift = 4;  // half the stroke, by which the layout moves the lines
  int covered = 0, ring = 0;
  for (int y = 0; y < fill.height; ++y) {
    for (int x = 0; x < fill.width; ++x) {
      if (fill.at(x, y)[3] < 255) continue;
      ++covered;
      if (stroked.at(x + shift, y + shift)[0] < 250) return false;
    }
  }
  for (std::size_t i = 0; i < stroked.pixels.size(); i += 4) ring += stroked.pixels[i + 3] == 255 && stroked.pixels[i] < 5;
  return covered > 100 && ring > covered / 4;
}

struct Page {
  std::unique_ptr<GlContext> context = GlContext::create("#canvas");
  std::unique_ptr<Renderer> renderer;
  Container stage;
  Ticker ticker;
  std::unique_ptr<AnimationFrames> frames;

  Sprite& square(Container& parent, std::uint32_t colour, float x, float y) {
    Sprite& sprite = parent.addChild(std::make_unique<Sprite>(Texture::white()));
    sprite.tint = colour;
    sprite.setWidth(40);
    sprite.setHeight(40);
    sprite.position = {x, y};
    return sprite;
  }

  void build() {
    renderer = std::make_unique<Renderer>(*context, RendererOptions{.width = 320, .height = 240, .background = 0x222222});
    square(stage, 0xFF0000, 10, 10);

    Container& centre = stage.addChild(std::make_unique<Container>());
    centre.position = {160, 120};
    Camera3d& camera = centre.addChild(std::make_unique<Camera3d>());
    camera.setPlanes(1600, 10, 10000);
    camera.euler.x = 3 * std::numbers::pi_v<float> / 4;
    Sprite3d& ground = camera.addChild(std::make_unique<Sprite3d>(Texture::white()));
    ground.tint = 0x00FF00;
    ground.scale = {12, 6};
    ground.anchor = {0.5f, 0.5f};
    ground.euler.x = std::numbers::pi_v<float> / 2;

    TextStyle style;
    style.fill = 0xFFFFFF;
    style.fontSize = 24;
    stage.addChild(std::make_unique<Text>("Larkspur", style)).position = {10, 196};

    Container& filtered = stage.addChild(std::make_unique<Container>());
    square(filtered, 0x0000FF, 270, 10);
    auto darker = std::make_shared<ColorMatrixFilter>();
    darker->brightness(0.5f);
    filtered.filters = {darker};

    square(stage, strokeStaysOutsideGlyphs() ? 0x00FF00 : 0xFF0000, 200, 10);

    ticker.add([this](double) { renderer->render(stage); }, Ticker::kHigh);
    frames = std::make_unique<AnimationFrames>(ticker);
  }
};

}  // namespace

int main() {
  static Page page;
  if (page.context) page.build();
}
