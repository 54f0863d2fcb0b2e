// Small scene views: drawn each frame with the shared renderer, freed once their holder is gone.
#include "platform/scene/scene_views.hpp"
#include "platform/scene/sprite.hpp"
#include "render_fixture.hpp"

namespace lks::scene::testing {
namespace {

class SceneViewsTest : public RenderTest {};

TEST_F(SceneViewsTest, EachViewShowsItsOwnSceneAndGoesAwayAfterItsHolder) {
  SceneViews views(renderer());
  // References are kept before ownership moves into the views, so the test can still read each
  // presenter's pixels.
  auto first = std::make_unique<PixmapPresenter>();
  auto second = std::make_unique<PixmapPresenter>();
  PixmapPresenter& firstPixels = *first;
  PixmapPresenter& secondPixels = *second;
  SceneView& a = views.add(60, 40, std::move(first));
  SceneView& b = views.add(80, 80, std::move(second));
  a.stage().addChild(std::make_unique<Sprite>(solidTexture(0xFF0000FF, 60, 40)));
  Sprite& moving = b.stage().addChild(std::make_unique<Sprite>(solidTexture(0x00FF00FF)));

  views.renderAll();
  ASSERT_EQ(firstPixels.pixels().width, 60);
  expectPixels(firstPixels.pixels(), {{59, 39, 0xFF0000FF}});
  // View surfaces read back transparent where nothing was drawn, unlike draw's opaque black.
  expectPixels(secondPixels.pixels(), {{5, 5, 0x00FF00FF}, {50, 50, 0x00000000}});

  moving.position = {50, 50};
  bool freed = false;
  // Connected before detach so that the signal fired during the next renderAll is observed.
  a.destroyed.connect([&] { freed = true; });
  // Detaching the first presenter lets the next renderAll free view `a` and redraw only `b`.
  firstPixels.detach();
  views.renderAll();
  EXPECT_TRUE(freed);
  EXPECT_EQ(views.size(), 1u);
  // The second view is redrawn with the sprite moved to 50..59, and its old place is clear again.
  expectPixels(secondPixels.pixels(), {{5, 5, 0x00000000}, {55, 55, 0x00FF00FF}});
}

}  // namespace
}  // namespace lks::scene::testing
