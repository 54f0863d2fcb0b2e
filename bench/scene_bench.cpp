// Frame cost of the scene graph natively: transform update, and the whole frame (update, batch
// building and drawing on the software rasteriser) for many moving sprites.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/scene/gl_context.hpp"
#include "platform/scene/renderer.hpp"
#include "platform/scene/sprite.hpp"

namespace {

using namespace lks::scene;

struct Scene {
  Container stage;
  std::vector<Sprite*> sprites;
  std::vector<std::shared_ptr<Texture>> textures;

  explicit Scene(int count) {
    for (std::uint8_t shade : {40, 90, 140, 190}) {
      Pixmap pixmap(8, 8);
      for (std::size_t i = 0; i < pixmap.pixels.size(); i += 4) {
        pixmap.pixels[i] = shade;
        pixmap.pixels[i + 3] = 255;
      }
      textures.push_back(Texture::fromPixmap(std::move(pixmap)));
    }
    for (int i = 0; i < count; ++i) {
      Sprite& s = stage.addChild(std::make_unique<Sprite>(textures[static_cast<std::size_t>(i) % textures.size()]));
      s.anchor = {0.5f, 0.5f};
      s.tint = 0xFFFFFF - static_cast<std::uint32_t>(i % 255);
      sprites.push_back(&s);
    }
  }

  void move(int frame) {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      const float t = static_cast<float>(frame) * 0.01f + static_cast<float>(i);
      sprites[i]->position = {256 + 240 * std::sin(t * 0.7f), 256 + 240 * std::cos(t * 1.3f)};
      sprites[i]->rotation = t;
    }
  }
};

void updateTransforms(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  int frame = 0;
  for (auto _ : state) {
    scene.move(++frame);
    scene.stage.updateTransform(Space(), 1);
  }
  state.counters["sprites"] = static_cast<double>(state.range(0));
}
BENCHMARK(updateTransforms)->Arg(10000);

// With `drawn` off the sprites have no area: the figure is the CPU's part of a frame (update,
// batch building, upload), without the software rasteriser's.
void measureFrames(benchmark::State& state, bool drawn) {
  auto context = GlContext::create();
  if (!context) {
    state.SkipWithError("no OpenGL ES context without a display");
    return;
  }
  Renderer renderer(*context, {.width = 512, .height = 512});
  Scene scene(static_cast<int>(state.range(0)));
  if (!drawn) {
    for (Sprite* sprite : scene.sprites) sprite->scale = {0, 0};
  }
  int frame = 0;
  for (auto _ : state) {
    scene.move(++frame);
    renderer.render(scene.stage);
    // Reading a pixel waits for the rasteriser, so that each frame is counted whole.
    benchmark::DoNotOptimize(renderer.readPixels({0, 0, 1, 1}));
  }
  state.counters["drawCalls"] = static_cast<double>(renderer.drawCalls());
}

void renderFrame(benchmark::State& state) { measureFrames(state, true); }
BENCHMARK(renderFrame)->Arg(1000)->Arg(10000);

void buildFrame(benchmark::State& state) { measureFrames(state, false); }
BENCHMARK(buildFrame)->Arg(10000);

}  // namespace
