// Drawing a frame allocates nothing once the scene has been drawn before: a frame must not feed the
// allocator 60 times a second. Its own program, since it replaces the global operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/scene/color_matrix_filter.hpp"
#include "platform/scene/graphics.hpp"
#include "platform/scene/scene_views.hpp"
#include "platform/scene/text.hpp"
#include "platform/scene/tiling_sprite.hpp"
#include "render_fixture.hpp"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace lks::scene::testing {
namespace {

class FrameAllocations : public RenderTest {};

TEST_F(FrameAllocations, RedrawingAnUnchangedSceneAllocatesNothing) {
  Container root;
  for (int i = 0; i < 50; ++i) {
    Sprite& s = root.addChild(std::make_unique<Sprite>(solidTexture(0xFF0000FF)));
    s.position = {static_cast<float>(i), static_cast<float>(i)};
  }
  Container& filtered = root.addChild(std::make_unique<Container>());
  filtered.addChild(std::make_unique<TilingSprite>(solidTexture(0x00FF00FF, 3, 3), 20, 20));
  filtered.addChild(std::make_unique<Text>("Bonjour"));
  filtered.addChild(std::make_unique<Graphics>()).beginFill(0xFFFFFF).drawCircle(10, 10, 5);
  auto matrix = std::make_shared<ColorMatrixFilter>();
  matrix->brightness(0.5f);
  filtered.filters = {matrix};

  renderer().render(root);
  renderer().render(root);
  const long before = allocations.load();
  for (int frame = 0; frame < 3; ++frame) {
    root.childAt(0).position.x += 1;
    renderer().render(root);
  }
  EXPECT_EQ(allocations.load() - before, 0);
}

// Views in HTML windows are read back every frame: the read reuses the presenter's pixels.
TEST_F(FrameAllocations, RedrawingSceneViewsAllocatesNothing) {
  SceneViews views(renderer());
  for (const int side : {60, 120}) {
    SceneView& view = views.add(side, side, std::make_unique<PixmapPresenter>());
    view.stage().addChild(std::make_unique<Sprite>(solidTexture(0x00FF00FF))).position = {5, 5};
  }
  views.renderAll();
  views.renderAll();
  const long before = allocations.load();
  for (int frame = 0; frame < 3; ++frame) views.renderAll();
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
}  // namespace lks::scene::testing
