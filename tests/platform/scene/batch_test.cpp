// How sprites are batched: runs that share a blend mode go in one draw call while they need at most
// 16 textures and fit the vertex buffer, and every sprite of a batch samples its own texture whatever
// the number of textures the batch's program was chosen for.
#include <functional>

#include "platform/scene/batch_renderer.hpp"
#include "platform/scene/sprite.hpp"
#include "render_fixture.hpp"

namespace lks::scene::testing {
namespace {

// A distinct opaque colour for texture `i`.
std::uint32_t colourOf(int i) {
  return static_cast<std::uint32_t>(40 + i * 12) << 24 | static_cast<std::uint32_t>(250 - i * 12) << 16 | 0x80FF;
}

// One 2 x 2 sprite per texture, in rows of 8 from the top-left, each with its own colour.
void distinctTextures(Container& root, int count) {
  for (int i = 0; i < count; ++i) {
    Sprite& s = root.addChild(std::make_unique<Sprite>(solidTexture(colourOf(i), 2, 2)));
    s.position = {static_cast<float>(i % 8 * 4), static_cast<float>(i / 8 * 4)};
  }
}

std::vector<Probe> distinctProbes(int count) {
  std::vector<Probe> probes;
  for (int i = 0; i < count; ++i) probes.push_back({i % 8 * 4, i / 8 * 4, colourOf(i)});
  return probes;
}

struct Case {
  const char* name;
  std::function<void(Container&)> build;
  std::size_t drawCalls;
  std::vector<Probe> probes;
};

class Batching : public RenderTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Batching, DrawsInTheExpectedCallsAndColours) {
  Container root;
  GetParam().build(root);
  const Pixmap pixels = draw(root);
  EXPECT_EQ(renderer().drawCalls(), GetParam().drawCalls);
  expectPixels(pixels, GetParam().probes);
}

const Case kCases[] = {
    {"OneTexture", [](Container& root) { distinctTextures(root, 1); }, 1, distinctProbes(1)},
    {"ThreeTexturesInAFourTextureProgram", [](Container& root) { distinctTextures(root, 3); }, 1, distinctProbes(3)},
    {"FiveTexturesInAnEightTextureProgram", [](Container& root) { distinctTextures(root, 5); }, 1, distinctProbes(5)},
    {"SixteenTexturesInOneCall", [](Container& root) { distinctTextures(root, 16); }, 1, distinctProbes(16)},
    {"SeventeenthTextureStartsABatch", [](Container& root) { distinctTextures(root, 17); }, 2, distinctProbes(17)},
    {"BlendChangesSplitRuns",
     [](Container& root) {
       distinctTextures(root, 3);
       dynamic_cast<Sprite&>(root.childAt(1)).blendMode = BlendMode::Add;
     },
     3, distinctProbes(3)},
    {"FullVertexBufferStartsABatch",
     [](Container& root) {
       const auto texture = solidTexture(0xFF0000FF, 1, 1);
       for (std::size_t i = 0; i <= BatchRenderer::kMaxQuads; ++i) {
         root.addChild(std::make_unique<Sprite>(texture)).position = {static_cast<float>(i % 64), 0};
       }
       root.childAt(BatchRenderer::kMaxQuads).position = {10, 10};
     },
     2, {{10, 10, 0xFF0000FF}, {10, 11, 0x000000FF}}},
};

INSTANTIATE_TEST_SUITE_P(Scene, Batching, ::testing::ValuesIn(kCases), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lks::scene::testing
