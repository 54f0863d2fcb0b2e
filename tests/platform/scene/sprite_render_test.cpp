// What sprites and containers draw: placement, mirroring, tint, opacity, blending.
#include <numbers>

#include "platform/scene/nine_slice_plane.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/scene/tiling_sprite.hpp"
#include "render_fixture.hpp"

namespace lks::scene::testing {
namespace {

// kHalfGrey is white at half opacity over the opaque black background.
constexpr std::uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kYellow = 0xFFFF00FF, kWhite = 0xFFFFFFFF,
                        kBlack = 0x000000FF, kHalfGrey = 0x808080FF;

std::unique_ptr<Sprite> sprite(std::shared_ptr<Texture> texture, float x, float y) {
  auto s = std::make_unique<Sprite>(std::move(texture));
  s->position = {x, y};
  return s;
}

// Left half red, right half green.
std::shared_ptr<Texture> halves() {
  // Columns 0..4 are red and 5..9 are green, so a mirrored sprite shows which side went where.
  return patternTexture(10, 10, [](int x, int) { return x < 5 ? kRed : kGreen; });
}

// Three columns, the first red: a texture whose size is no power of two.
std::shared_ptr<Texture> stripes() {
  auto texture = patternTexture(3, 3, [](int x, int) { return x == 0 ? kRed : kGreen; });
  // Nearest filtering keeps each 1-pixel column a pure colour when the texture is tiled or scaled.
  texture->base().setScaleMode(ScaleMode::Nearest);
  return texture;
}

// A 2-pixel red frame around green.
std::shared_ptr<Texture> framed() {
  // The 2-pixel red border leaves a 2 x 2 green centre at columns and rows 2..3.
  auto texture = patternTexture(6, 6, [](int x, int y) { return x < 2 || y < 2 || x > 3 || y > 3 ? kRed : kGreen; });
  texture->base().setScaleMode(ScaleMode::Nearest);
  return texture;
}

// `build` fills the root tree, and `probes` are checked against the drawn 64 x 64 surface.
struct Case {
  const char* name;
  std::function<void(Container&)> build;
  std::vector<Probe> probes;
};

class SpriteRender : public RenderTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SpriteRender, DrawsExpectedPixels) {
  Container root;
  GetParam().build(root);
  expectPixels(draw(root), GetParam().probes);
}

const Case kCases[] = {
    {"AnchorCentresTheTexture",
     [](Container& root) { root.addChild(sprite(solidTexture(kRed), 20, 20)).anchor = {0.5f, 0.5f}; },
     {{15, 15, kRed}, {24, 24, kRed}, {14, 20, kBlack}, {25, 20, kBlack}}},
    {"PivotInPixelsMatchesAnchor",
     [](Container& root) { root.addChild(sprite(solidTexture(kRed), 20, 20)).pivot = {5, 5}; },
     {{15, 15, kRed}, {24, 24, kRed}, {14, 20, kBlack}, {25, 20, kBlack}}},
    {"AnchorAndPivotAddUp",
     [](Container& root) {
       // A half anchor of the 10 px texture moves it back 5 px and the pivot another 5, so red
       // covers 10..19.
       Sprite& s = root.addChild(sprite(solidTexture(kRed), 20, 20));
       s.anchor = {0.5f, 0.5f};
       s.pivot = {5, 5};
     },
     {{10, 10, kRed}, {19, 19, kRed}, {20, 20, kBlack}}},
    {"RotationTurnsAboutThePivot",
     [](Container& root) {
       // Rotating by +π/2 maps local (0..20, 0..10) to (-10..0, 0..20); plus the position (30,
       // 30), red covers x 20..29 and y 30..49.
       Sprite& s = root.addChild(sprite(solidTexture(kRed, 20, 10), 30, 30));
       s.rotation = std::numbers::pi_v<float> / 2;
     },
     {{25, 45, kRed}, {21, 31, kRed}, {35, 32, kBlack}, {25, 51, kBlack}}},
    {"NegativeScaleMirrors",
     [](Container& root) { root.addChild(sprite(halves(), 30, 10)).scale.x = -1; },
     {{21, 15, kGreen}, {28, 15, kRed}, {31, 15, kBlack}, {19, 15, kBlack}}},
    {"FrameShowsPartOfTheBase",
     [](Container& root) {
       auto base = patternTexture(20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
       // The frame takes the right half of the 20 x 10 base, so only green shows, 10 px wide.
       root.addChild(sprite(std::make_shared<Texture>(base->sharedBase(), Rectangle{10, 0, 10, 10}), 0, 0));
     },
     {{1, 1, kGreen}, {9, 9, kGreen}, {10, 5, kBlack}}},
    {"TintIsNotInherited",
     [](Container& root) {
       Sprite& parent = root.addChild(sprite(Texture::white(), 0, 0));
       parent.tint = 0xFF0000;
       // The child is white at x 30 although its parent is tinted red.
       parent.addChild(sprite(Texture::white(), 30, 0));
     },
     {{5, 5, kRed}, {35, 5, kWhite}}},
    {"AlphaIsInherited",
     [](Container& root) {
       Container& parent = root.addChild(std::make_unique<Container>());
       parent.alpha = 0.5f;
       // The child inherits alpha 0.5, so white over black reads half grey.
       parent.addChild(sprite(Texture::white(), 0, 0));
     },
     {{5, 5, kHalfGrey}}},
    {"AlphaAboveOneIsClampedOnlyWhenDrawn",
     [](Container& root) {
       Container& parent = root.addChild(std::make_unique<Container>());
       parent.alpha = 2;
       // Effective alphas are 2 * 0.25 = 0.5, half grey, and 2 * 0.75 = 1.5, clamped to 1, white.
       parent.addChild(sprite(Texture::white(), 0, 0)).alpha = 0.25f;
       parent.addChild(sprite(Texture::white(), 20, 0)).alpha = 0.75f;
     },
     {{5, 5, kHalfGrey}, {25, 5, kWhite}}},
    {"AdditiveBlendingAddsColours",
     [](Container& root) {
       root.addChild(sprite(solidTexture(kRed), 0, 0));
       // Additive green on red gives yellow; the normal-mode pair at x 20 shows only the green on
       // top.
       root.addChild(sprite(solidTexture(kGreen), 0, 0)).blendMode = BlendMode::Add;
       root.addChild(sprite(solidTexture(kRed), 20, 0));
       root.addChild(sprite(solidTexture(kGreen), 20, 0));
     },
     {{5, 5, kYellow}, {25, 5, kGreen}}},
    {"HiddenAndDestroyedNodesAreNotDrawn",
     [](Container& root) {
       // Hidden, destroyed and zero-alpha sprites all leave black.
       root.addChild(sprite(Texture::white(), 0, 0)).visible = false;
       root.addChild(sprite(Texture::white(), 20, 0)).destroy();
       root.addChild(sprite(Texture::white(), 40, 0)).alpha = 0;
     },
     {{5, 5, kBlack}, {25, 5, kBlack}, {45, 5, kBlack}}},
    {"MissingTextureDrawsNothingButKeepsChildren",
     [](Container& root) {
       // A texture over an empty base draws nothing, yet its child at x 20 is still drawn.
       Sprite& empty = root.addChild(std::make_unique<Sprite>(std::make_shared<Texture>(std::make_shared<BaseTexture>())));
       empty.addChild(sprite(solidTexture(kRed), 20, 0));
     },
     {{5, 5, kBlack}, {25, 5, kRed}}},
    {"TilingRepeatsATextureOfAnySize",
     [](Container& root) { root.addChild(std::make_unique<TilingSprite>(stripes(), 12, 6)); },
     {{0, 2, kRed}, {1, 2, kGreen}, {3, 2, kRed}, {9, 5, kRed}, {10, 5, kGreen}, {12, 2, kBlack}, {4, 6, kBlack}}},
    {"TilingFollowsTileScaleAndPosition",
     [](Container& root) {
       TilingSprite& tiles = root.addChild(std::make_unique<TilingSprite>(stripes(), 12, 6));
       // Scale 2 makes each column 2 px, giving a period of 6, and the offset of 1 puts red at
       // 1..2 and 7..8; the red tint turns green into black.
       tiles.tileScale = {2, 2};
       tiles.tilePosition = {1, 0};
       tiles.tint = 0xFF0000;
     },
     {{0, 2, kBlack}, {1, 2, kRed}, {2, 2, kRed}, {3, 2, kBlack}, {7, 2, kRed}, {8, 2, kRed}}},
    {"NineSliceKeepsCornersAndStretchesTheRest",
     [](Container& root) {
       NineSlicePlane& plane = root.addChild(std::make_unique<NineSlicePlane>(framed(), 2, 2, 2, 2));
       // At 30 x 20 from (4, 4) the plane covers 4..33 and 4..23, with 2 px red borders and
       // stretched green between them.
       plane.setWidth(30);
       plane.setHeight(20);
       plane.position = {4, 4};
     },
     {{5, 5, kRed}, {6, 6, kGreen}, {19, 14, kGreen}, {19, 4, kRed}, {32, 14, kRed}, {31, 21, kGreen}, {34, 14, kBlack}}},
};

// Each case is reported under its own `name`.
INSTANTIATE_TEST_SUITE_P(Cases, SpriteRender, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lks::scene::testing
