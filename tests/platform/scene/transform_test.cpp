// Transforms, their decomposition, bounds and the tree operations, without drawing.
#include <gtest/gtest.h>

#include <numbers>

#include "platform/scene/container.hpp"
#include "platform/scene/sprite.hpp"

namespace lks::scene {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Checks all six coefficients: the linear part to 1e-4, and the translation more loosely to 1e-3,
// because it reaches tens of units where float error is larger.
void expectSameMatrix(const Matrix& got, const Matrix& want) {
  EXPECT_NEAR(got.a, want.a, 1e-4f);
  EXPECT_NEAR(got.b, want.b, 1e-4f);
  EXPECT_NEAR(got.c, want.c, 1e-4f);
  EXPECT_NEAR(got.d, want.d, 1e-4f);
  EXPECT_NEAR(got.tx, want.tx, 1e-3f);
  EXPECT_NEAR(got.ty, want.ty, 1e-3f);
}

struct DecomposeCase {
  const char* name;
  TransformParts parts;
  // Only when set is the decomposition's skew checked to be zero and its x scale compared;
  // otherwise only the round trip is checked.
  bool expectRotation;  // perpendicular axes decompose into a rotation, not a skew
};

class Decompose : public ::testing::TestWithParam<DecomposeCase> {};

// Decomposing around the same pivot that was composed with, then composing again, must give back
// the same matrix. For rotation cases, skew must come back as exactly zero. Only the magnitude of
// the x scale is compared, so the sign may come back in another part.
TEST_P(Decompose, RecomposesTheSameMatrix) {
  const DecomposeCase& c = GetParam();
  const Matrix m = Matrix::compose(c.parts);
  const TransformParts parts = m.decompose(c.parts.pivot);
  expectSameMatrix(Matrix::compose(parts), m);
  if (c.expectRotation) {
    EXPECT_FLOAT_EQ(parts.skew.x, 0);
    EXPECT_FLOAT_EQ(parts.skew.y, 0);
    EXPECT_NEAR(std::abs(parts.scale.x), std::abs(c.parts.scale.x), 1e-4f);
  }
}

// The lambda names each generated test after its case. Mirrored and skewed cases set
// expectRotation to false, so they check only the round trip and not which parts the matrix splits
// into.
INSTANTIATE_TEST_SUITE_P(
    Cases, Decompose,
    ::testing::Values(DecomposeCase{"Identity", {}, true},
                      DecomposeCase{"TranslatedRotatedScaled", {{10, -5}, {2, 3}, {}, {}, 0.7f}, true},
                      DecomposeCase{"WithPivot", {{10, 20}, {1.5f, 1.5f}, {4, 8}, {}, -2.5f}, true},
                      DecomposeCase{"MirroredHorizontally", {{3, 4}, {-1, 1}, {}, {}, 0}, false},
                      DecomposeCase{"MirroredAndTurned", {{3, 4}, {-2, 1}, {1, 1}, {}, 1.2f}, false},
                      DecomposeCase{"HalfTurn", {{0, 0}, {1, 1}, {}, {}, kPi}, true},
                      DecomposeCase{"Skewed", {{1, 2}, {1, 1}, {}, {0.3f, -0.2f}, 0}, false}),
    [](const ::testing::TestParamInfo<DecomposeCase>& info) { return std::string(info.param.name); });

// The node's pivot must be set to the same (5, 5) that was composed with, because
// setTransformFromMatrix decomposes around it. worldTransform only reflects the new parts after
// updateTransform has run.
TEST(Transform, ContainerTakesADecomposedMatrix) {
  Container node;
  node.pivot = {5, 5};
  const Matrix m = Matrix::compose({{40, 30}, {2, 2}, {5, 5}, {}, kPi / 3});
  node.setTransformFromMatrix(m);
  node.updateTransform(Space(), 1);
  expectSameMatrix(node.worldTransform(), m);
}

// toLocal must undo toGlobal through two nested nodes that combine rotation, a negative y scale, a
// pivot and skew. The point (7, 9) has to come back within 1e-3.
TEST(Transform, GlobalAndLocalPointsRoundTripThroughNestedNodes) {
  Container root;
  Container& a = root.addChild(std::make_unique<Container>());
  a.position = {100, 50};
  a.rotation = 0.5f;
  a.scale = {2, -1};
  Container& b = a.addChild(std::make_unique<Container>());
  b.position = {10, 0};
  b.pivot = {3, 3};
  b.skew = {0.1f, 0.2f};
  const Point global = b.toGlobal({7, 9});
  const Point back = b.toLocal(global);
  EXPECT_NEAR(back.x, 7, 1e-3f);
  EXPECT_NEAR(back.y, 9, 1e-3f);
}

// A 16-pixel sprite anchored at its centre spans -8 to 8 in the parent. getLocalBounds ignores the
// parent's own position and scale, and leaves out the invisible sprite at 500. Global bounds apply
// them: 100 + 2 × (-8) = 84, width 16 × 2 = 32. setWidth(64) against that width of 32 doubles
// scale.x from 2 to 4.
TEST(Transform, BoundsIncludeChildrenButLocalBoundsLeaveOutOwnTransform) {
  Container root;
  Container& parent = root.addChild(std::make_unique<Container>());
  parent.position = {100, 100};
  parent.scale = {2, 2};
  Sprite& a = parent.addChild(std::make_unique<Sprite>(Texture::white()));  // 16 x 16
  a.anchor = {0.5f, 0.5f};
  Sprite& hidden = parent.addChild(std::make_unique<Sprite>(Texture::white()));
  hidden.position = {500, 500};
  hidden.visible = false;

  const Rectangle local = parent.getLocalBounds();
  EXPECT_FLOAT_EQ(local.x, -8);
  EXPECT_FLOAT_EQ(local.width, 16);
  const Rectangle global = parent.getBounds();
  EXPECT_FLOAT_EQ(global.x, 84);
  EXPECT_FLOAT_EQ(global.width, 32);
  EXPECT_FLOAT_EQ(parent.width(), 32);
  parent.setWidth(64);
  EXPECT_FLOAT_EQ(parent.scale.x, 4);
}

// The width asked for before the texture has a size is kept. Once the 20 × 10 pixmap arrives, the
// next updateTransform sets the scale to 40 / 20 = 2, with the sign of the earlier -1.
TEST(Transform, SpriteSizeAskedBeforeItsPictureArrivesAppliesOnArrival) {
  auto base = std::make_shared<BaseTexture>();
  Sprite sprite(std::make_shared<Texture>(base));
  sprite.scale.x = -1;
  sprite.setWidth(40);
  base->setPixmap(Pixmap(20, 10));
  sprite.updateTransform(Space(), 1);
  EXPECT_FLOAT_EQ(sprite.scale.x, -2);  // keeps its mirroring
  EXPECT_FLOAT_EQ(sprite.width(), 40);
}

// A sprite's width is its texture width times its scale, 16 × 2 = 32, and ignores the child at x =
// 100. A container's width spans its children: 0 to 16 and 100 to 116 gives 116.
TEST(Transform, SpriteSizeLeavesChildrenOutUnlikeAContainers) {
  Sprite sprite(Texture::white());
  sprite.addChild(std::make_unique<Sprite>(Texture::white())).position = {100, 0};
  sprite.scale = {2, 2};
  EXPECT_FLOAT_EQ(sprite.width(), 32);
  Container box;
  box.addChild(std::make_unique<Sprite>(Texture::white()));
  box.addChild(std::make_unique<Sprite>(Texture::white())).position = {100, 0};
  EXPECT_FLOAT_EQ(box.width(), 116);
}

// addChildAt at index 1 puts b between a and c. The swap then gives c, b, a, and moving a to index
// 0 gives a, c, b. removeChild hands back ownership of a detached node. Indices past the end throw
// out_of_range: 5 for insertion, and 2 for removal with two children. Asking the index of a node
// that is not a child throws invalid_argument.
TEST(Tree, ChildrenKeepTheirOrderThroughEveryOperation) {
  Container root;
  Container& a = root.addChild(std::make_unique<Container>());
  Container& c = root.addChild(std::make_unique<Container>());
  Container& b = root.addChildAt(std::make_unique<Container>(), 1);
  EXPECT_EQ(root.childIndex(b), 1u);
  EXPECT_EQ(b.parent(), &root);

  root.swapChildren(a, c);
  EXPECT_EQ(&root.childAt(0), &c);
  EXPECT_EQ(&root.childAt(2), &a);

  root.setChildIndex(a, 0);
  EXPECT_EQ(&root.childAt(0), &a);
  EXPECT_EQ(&root.childAt(1), &c);

  auto removed = root.removeChild(c);
  EXPECT_EQ(removed.get(), &c);
  EXPECT_FALSE(removed->attached());
  EXPECT_EQ(root.childCount(), 2u);
  EXPECT_THROW(root.childIndex(*removed), std::invalid_argument);
  EXPECT_THROW(root.addChildAt(std::make_unique<Container>(), 5), std::out_of_range);
  EXPECT_THROW(root.removeChildAt(2), std::out_of_range);
}

// destroy(true) marks the descendants destroyed too. The node stays listed in its parent until the
// next updateTransform, but hitTest already ignores it.
TEST(Tree, DestroyedNodesStayUntilTheNextUpdateThenAreDropped) {
  Container root;
  Sprite& doomed = root.addChild(std::make_unique<Sprite>(Texture::white()));
  Container& child = doomed.addChild(std::make_unique<Container>());
  doomed.destroy(true);
  EXPECT_TRUE(child.destroyed());
  EXPECT_TRUE(Texture::white()->valid()) << "the shared white texture outlives its sprites";
  EXPECT_EQ(root.childCount(), 1u);  // a handler running on it may still read it
  EXPECT_FALSE(root.hitTest({1, 1}, true).hit);
  root.updateTransform(Space(), 1);
  EXPECT_EQ(root.childCount(), 0u);
}

}  // namespace
}  // namespace lks::scene
