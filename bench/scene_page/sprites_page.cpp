// Our renderer's side of the page benchmark: the moving-sprite scene that sprites_pixi.js draws with
// the peer renderer, driven by frame_harness.js through the exported functions below.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/gl_context.hpp"
#include "platform/scene/renderer.hpp"
#include "platform/scene/sprite.hpp"

using namespace lks::scene;

namespace {

// The scene, the same as the peer's: 24-pixel squares in four colours bouncing in an 800 x 600
// stage and turning; positions and speeds from the same generator.
constexpr int kStageWidth = 800;
constexpr int kStageHeight = 600;
constexpr int kSpriteSide = 24;
constexpr std::uint32_t kBackground = 0x1099BB;
constexpr std::array<std::uint32_t, 4> kSpriteColours{0xFF5050, 0x50FF50, 0x5050FF, 0xFFFF50};

struct Motion {
  float x, y, vx, vy, rotation = 0;

  void step() {
    x += vx;
    y += vy;
    // A speed component flips only once the position has left the stage, so a sprite may sit one
    // step outside first: x = 799 with vx = 1.5 gives x = 800.5, then vx = -1.5.
    if (x < 0 || x > kStageWidth) vx = -vx;
    if (y < 0 || y > kStageHeight) vy = -vy;
    rotation += 0.02f;
  }
};

// A linear congruential generator, written the same way in sprites_pixi.js.
class MotionSource {
 public:
  Motion next() {
    // Four draws per sprite, in the order x, y, vx, vy; changing the order changes which values
    // each sprite gets.
    const float x = uniform() * kStageWidth, y = uniform() * kStageHeight;
    // Speeds fall between -2 and 2 pixels per frame.
    const float vx = uniform() * 4 - 2, vy = uniform() * 4 - 2;
    return {x, y, vx, vy};
  }

 private:
  float uniform() {
    // The state wraps modulo 2^32 and is scaled to about 0 to 1; from seed 1 the first state is
    // 1015568748, about 0.2365, so the first sprite's x is about 189.
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_) / 4294967296.0f;
  }
  std::uint32_t seed_ = 1;
};

// Fills every RGBA pixel with the colour's channels taken from 0xRRGGBB, fully opaque.
std::shared_ptr<Texture> solidTexture(std::uint32_t rgb) {
  Pixmap pixmap(kSpriteSide, kSpriteSide);
  for (std::size_t i = 0; i < pixmap.pixels.size(); i += 4) {
    pixmap.pixels[i] = static_cast<std::uint8_t>(rgb >> 16);
    pixmap.pixels[i + 1] = static_cast<std::uint8_t>(rgb >> 8);
    pixmap.pixels[i + 2] = static_cast<std::uint8_t>(rgb);
    pixmap.pixels[i + 3] = 255;
  }
  return Texture::fromPixmap(std::move(pixmap));
}

struct Bench {
  // Created before the constructor body runs; when it is null, the constructor leaves the renderer
  // and textures empty.
  std::unique_ptr<GlContext> context = GlContext::create("#canvas");
  std::unique_ptr<Renderer> renderer;
  Container stage;
  std::vector<std::shared_ptr<Texture>> textures;
  std::vector<Sprite*> sprites;
  std::vector<Motion> motions;
  MotionSource source;

  Bench() {
    if (!context) return;
    renderer = std::make_unique<Renderer>(*context, RendererOptions{.width = kStageWidth, .height = kStageHeight,
                                                                    .background = kBackground});
    for (const std::uint32_t rgb : kSpriteColours) textures.push_back(solidTexture(rgb));
  }

  // Trims or grows from the end, so stage children, sprites and motions stay parallel by index.
  // Regrown sprites draw fresh motions from the generator rather than reusing the removed ones.
  void setCount(int count) {
    while (static_cast<int>(sprites.size()) > count) {
      // The stage's last child is the last sprite, because only setCount adds children.
      stage.removeChildAt(stage.childCount() - 1);
      sprites.pop_back();
      motions.pop_back();
    }
    while (static_cast<int>(sprites.size()) < count) {
      // Colours cycle by index: sprite 5 takes the second colour.
      Sprite& sprite = stage.addChild(std::make_unique<Sprite>(textures[sprites.size() % textures.size()]));
      sprite.anchor = {0.5f, 0.5f};
      motions.push_back(source.next());
      sprites.push_back(&sprite);
    }
  }

  // Advances every motion, copies it onto its sprite, then renders the whole stage once.
  void frame() {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      Motion& m = motions[i];
      m.step();
      sprites[i]->position = {m.x, m.y};
      sprites[i]->rotation = m.rotation;
    }
    renderer->render(stage);
  }
};

Bench& bench() {
  // Built on the first call from any exported function, then kept for the page's lifetime.
  static Bench instance;
  return instance;
}

}  // namespace

extern "C" {
// 1 only when a context, and so a renderer, could be made.
EMSCRIPTEN_KEEPALIVE int lks_bench_ready() { return bench().renderer ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void lks_bench_set_count(int count) { bench().setCount(count); }
EMSCRIPTEN_KEEPALIVE void lks_bench_frame() { bench().frame(); }
}
