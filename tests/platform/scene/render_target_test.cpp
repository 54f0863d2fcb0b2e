// Drawing into textures: render textures with and without clearing, as root or in place, export,
// and the bitmap cache.
#include "platform/scene/render_texture.hpp"
#include "platform/scene/sprite.hpp"
#include "render_fixture.hpp"

namespace lks::scene::testing {
namespace {

// kClear is fully transparent: what a render texture holds where nothing was drawn after clearing.
constexpr std::uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kClear = 0x00000000;

class RenderTarget : public RenderTest {
 protected:
  // solidTexture's default size makes each square 10 x 10.
  static std::unique_ptr<Sprite> square(std::uint32_t rgba, float x, float y) {
    auto s = std::make_unique<Sprite>(solidTexture(rgba));
    s->position = {x, y};
    return s;
  }
};

TEST_F(RenderTarget, KeepsEarlierDrawingUnlessCleared) {
  auto target = RenderTexture::create(32, 16);
  auto red = square(kRed, 0, 0);
  auto green = square(kGreen, 16, 0);
  renderer().render(*red, target.get());
  // With clear off, the red drawn first survives; pixel 12 lies in the gap between red (0..9) and
  // green (16..25), so it stays transparent.
  renderer().render(*green, target.get(), {.clear = false});
  expectPixels(renderer().readPixels(*target), {{5, 5, kRed}, {20, 5, kGreen}, {12, 5, kClear}});

  // The default render clears first, so the red square is gone.
  renderer().render(*green, target.get());
  expectPixels(renderer().readPixels(*target), {{5, 5, kClear}, {20, 5, kGreen}});
}

TEST_F(RenderTarget, RendersAsRootOrInItsPlaceInTheTree) {
  Container parent;
  parent.position = {10, 10};
  Sprite& child = parent.addChild(square(kRed, 2, 2));
  auto target = RenderTexture::create(32, 32);

  // As root, the parent's (10, 10) offset is ignored and only the child's own (2, 2) applies, so
  // red covers 2..11.
  renderer().render(child, target.get());
  expectPixels(renderer().readPixels(*target), {{3, 3, kRed}, {11, 11, kRed}, {13, 13, kClear}});

  // In place, the parent's offset is applied too, so red covers 12..21.
  renderer().render(child, target.get(), {.inPlace = true});
  expectPixels(renderer().readPixels(*target), {{3, 3, kClear}, {13, 13, kRed}, {21, 21, kRed}});

  // The extra translation of 20 px applies on top of the child's own position: red starts at x 22,
  // while y stays at 2.
  renderer().render(child, target.get(), {.transform = Matrix{1, 0, 0, 1, 20, 0}});
  expectPixels(renderer().readPixels(*target), {{3, 3, kClear}, {23, 3, kRed}});
}

TEST_F(RenderTarget, RenderedTextureIsDrawnBySprites) {
  auto target = RenderTexture::create(10, 10);
  auto green = square(kGreen, 0, 0);
  renderer().render(*green, target.get());
  Container root;
  root.addChild(std::make_unique<Sprite>(target)).position = {30, 30};
  // Pixel 25 lies outside the 10 px sprite at 30, so it shows the opaque black background from
  // draw.
  expectPixels(draw(root), {{35, 35, kGreen}, {25, 25, 0x000000FF}});
}

TEST_F(RenderTarget, ExportGivesTheSubtreeOverItsBounds) {
  Container root;
  Container& node = root.addChild(std::make_unique<Container>());
  node.position = {7, 3};
  node.addChild(square(kRed, 0, 0));
  Sprite& half = node.addChild(square(kGreen, 10, 0));
  half.alpha = 0.5f;
  // Extract uses the subtree's bounds: red at 0..9 and green at 10..19 give 20 x 10, and the
  // node's (7, 3) offset is dropped, so (0, 0) is red.
  const Pixmap pixels = renderer().extract(node);
  ASSERT_EQ(pixels.width, 20);
  ASSERT_EQ(pixels.height, 10);
  // Half-alpha green reads back premultiplied: G and A are both about 128.
  expectPixels(pixels, {{0, 0, kRed}, {19, 9, 0x00800080}});
  const auto straight = pixels.toStraight();
  EXPECT_EQ(straight[(9 * 20 + 19) * 4 + 1], 255) << "straight colours undo the premultiplication";
}

TEST_F(RenderTarget, BitmapCacheKeepsTheFirstDrawingUntilTurnedOff) {
  Container root;
  Container& cached = root.addChild(std::make_unique<Container>());
  cached.position = {20, 20};
  Sprite& inner = cached.addChild(square(kRed, -5, -5));
  cached.setCacheAsBitmap(true);
  // The red square is offset by -5 from (20, 20), so it covers 15..24.
  expectPixels(draw(root), {{15, 15, kRed}, {24, 24, kRed}, {25, 25, 0x000000FF}});

  inner.tint = 0x00FF00;
  cached.position = {40, 40};
  cached.alpha = 0.5f;
  // The cached bitmap ignores the new tint but follows position and alpha: half red over black at
  // the new place, and black at the old place.
  expectPixels(draw(root), {{35, 35, 0x800000FF}, {15, 15, 0x000000FF}});

  cached.setCacheAsBitmap(false);
  // Alpha 0.5 of black over black is still black.
  expectPixels(draw(root), {{35, 35, 0x000000FF}});  // tint multiplies red by green: black
}

TEST_F(RenderTarget, DestroyedTextureIsNotDrawn) {
  Container root;
  Sprite& sprite = root.addChild(square(kRed, 0, 0));
  sprite.texture()->destroy(true);
  expectPixels(draw(root), {{5, 5, 0x000000FF}});
}

}  // namespace
}  // namespace lks::scene::testing
