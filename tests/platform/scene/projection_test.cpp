// The perspective camera agrees with the world's ground projection: where flat sprites are drawn,
// and which ground point lies under a screen point.
#include <cmath>
#include <numbers>

#include "platform/scene/camera3d.hpp"
#include "platform/scene/node3d.hpp"
#include "render_fixture.hpp"

namespace lks::scene::testing {
namespace {

// Focal length in pixels shared by the camera and the formulas; with zoom 1 the camera eye offset
// `e` is 0 and ground offsets scale only by the tilt.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFocus = 1600;
constexpr int kWidth = 320, kHeight = 240;

// One camera setup per parameterised case; `sprite` is placed near `cameraPoint` in every
// instantiated case so that the 100 x 60 sprite lands inside the 320 x 240 surface.
struct View {
  float zoom;
  bool topDown;
  Point cameraPoint;  // the followed ground point
  Point sprite;       // ground position of the sprite's top-left corner
};

// The world's formulas: a ground point relative to the screen centre.
Point groundToScreen(const View& view, float x, float y) {
  // Eye distance from zoom: zoom 0.8 gives 1600 * 0.2 / 0.8 = 400, zoom 1.25 gives -320, and zoom
  // 1 gives 0, so the camera sits on the followed point.
  const float e = kFocus * (1 - view.zoom) / view.zoom;
  const float dx = x - view.cameraPoint.x, dy = y - view.cameraPoint.y;
  // Top-down scale is kFocus / (kFocus + e), which simplifies to the zoom itself: at zoom 0.8 it
  // is 1600 / 2000 = 0.8.
  if (view.topDown) return {dx * kFocus / (kFocus + e), dy * kFocus / (kFocus + e)};
  // Oblique case: with zoom 1 and dy = 100, v = 160000 / (2262.74 - 100) = 73.98, the worked
  // number checked by the last test.
  const float v = dy * kFocus / ((kFocus + e) * std::numbers::sqrt2_v<float> - dy);
  // Horizontal offsets grow with depth: the factor (kFocus + v) makes rows lower on the screen
  // wider.
  return {dx * (kFocus + v) / (kFocus + e), v};
}

Point screenToGround(const View& view, float u, float v) {
  const float e = kFocus * (1 - view.zoom) / view.zoom;
  if (view.topDown) return {view.cameraPoint.x + u * (kFocus + e) / kFocus, view.cameraPoint.y + v * (kFocus + e) / kFocus};
  // Inverts groundToScreen: for v = 73.98 at zoom 1, k = 1600 / 1673.98 = 0.9558, and the returned
  // y is 73.98 * 0.9558 * sqrt 2 = 100.
  const float k = (kFocus + e) / (kFocus + v);
  return {view.cameraPoint.x + u * k, view.cameraPoint.y + v * k * std::numbers::sqrt2_v<float>};
}

// The world's display tree: a 2D container at the screen centre holding the camera.
struct World {
  Container root;
  Camera3d* camera;
  Sprite3d* ground;

  // Builds the display tree that the formulas describe, so the tests can compare what the scene
  // graph computes with the closed-form numbers.
  explicit World(const View& view) {
    Container& centre = root.addChild(std::make_unique<Container>());
    centre.position = {kWidth / 2.0f, kHeight / 2.0f};
    camera = &centre.addChild(std::make_unique<Camera3d>());
    const float e = kFocus * (1 - view.zoom) / view.zoom;
    // Near and far planes move back with the eye by `e`, so the same depth range stays in front of
    // the camera at every zoom.
    camera->setPlanes(kFocus, 10 + e, 10000 + e);
    const float tilt = view.topDown ? kPi / 2 : 3 * kPi / 4;
    camera->euler.x = tilt;
    // The camera is backed off its followed point by `e` along the view direction; at tilt 3π/4
    // that is e * 0.707 up and e * 0.707 along +z.
    camera->position3d = view.topDown ? Point3d{view.cameraPoint.x, e, view.cameraPoint.y}
                                      : Point3d{view.cameraPoint.x, e * std::sin(tilt), view.cameraPoint.y - e * std::cos(tilt)};
    ground = &camera->addChild(std::make_unique<Sprite3d>(solidTexture(0xFF0000FF, 100, 60)));
    ground->position3d = {view.sprite.x, 0, view.sprite.y};
    // Turning the sprite by π/2 about x lays it flat on the ground, so its local (x, y) become
    // ground (x, y) offsets from `view.sprite`.
    ground->euler.x = kPi / 2;
    ground->interactive = true;
  }
};

class Projection : public RenderTest, public ::testing::WithParamInterface<View> {};

TEST_P(Projection, FlatSpriteCornersLandOnTheGroundFormula) {
  const View view = GetParam();
  World world(view);
  const Pixmap pixels = draw(world.root, kWidth, kHeight);
  const Point corners[] = {{0, 0}, {100, 0}, {100, 60}, {0, 60}};
  for (const Point& corner : corners) {
    const Point expected = groundToScreen(view, view.sprite.x + corner.x, view.sprite.y + corner.y);
    // toGlobal gives 2D screen pixels, so the expected values add the screen centre that
    // groundToScreen leaves out.
    const Point drawn = world.ground->toGlobal(corner);
    EXPECT_NEAR(drawn.x, expected.x + kWidth / 2.0f, 0.5f) << "corner " << corner.x << "," << corner.y;
    EXPECT_NEAR(drawn.y, expected.y + kHeight / 2.0f, 0.5f) << "corner " << corner.x << "," << corner.y;
  }
  // The GPU draws it there too: just inside the corners is red, just outside is not.
  const Point topLeft = groundToScreen(view, view.sprite.x, view.sprite.y);
  const Point bottomRight = groundToScreen(view, view.sprite.x + 100, view.sprite.y + 60);
  // Pixel edges are truncated to ints; probes stay 2 px away from them so that rounding and edge
  // filtering cannot flip the colour.
  const int left = static_cast<int>(topLeft.x + kWidth / 2.0f), top = static_cast<int>(topLeft.y + kHeight / 2.0f);
  const int right = static_cast<int>(bottomRight.x + kWidth / 2.0f), bottom = static_cast<int>(bottomRight.y + kHeight / 2.0f);
  const int midY = (top + bottom) / 2;
  expectPixels(pixels, {{(left + right) / 2, top + 2, 0xFF0000FF},
                        {(left + right) / 2, bottom - 2, 0xFF0000FF},
                        {(left + right) / 2, top - 2, 0x000000FF},
                        {(left + right) / 2, bottom + 2, 0x000000FF},
                        {(left + right) / 2, midY, 0xFF0000FF}});
}

TEST_P(Projection, HitOnFlatSpriteGivesTheInverseFormulaPoint) {
  const View view = GetParam();
  World world(view);
  draw(world.root, kWidth, kHeight);
  const Point inside = groundToScreen(view, view.sprite.x + 30, view.sprite.y + 20);
  // The probe is nudged by (3.25, -2.5) px so that it is not a point produced by the forward
  // formula, which tests the inverse on its own.
  const Point screen{inside.x + kWidth / 2.0f + 3.25f, inside.y + kHeight / 2.0f - 2.5f};

  const Container::Hit hit = world.root.hitTest(screen);
  ASSERT_EQ(hit.target, world.ground);
  const Point local = world.ground->toLocal(screen);
  const Point expected = screenToGround(view, screen.x - kWidth / 2.0f, screen.y - kHeight / 2.0f);
  // Local coordinates on the flat sprite are ground offsets, so adding the sprite position must
  // give the inverse formula's ground point.
  EXPECT_NEAR(view.sprite.x + local.x, expected.x, 0.05f);
  EXPECT_NEAR(view.sprite.y + local.y, expected.y, 0.05f);

  // Five ground units left of the sprite's left edge, so the hit test must find nothing there.
  const Point outside = groundToScreen(view, view.sprite.x - 5, view.sprite.y + 20);
  EXPECT_EQ(world.root.hitTest({outside.x + kWidth / 2.0f, outside.y + kHeight / 2.0f}).target, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Views, Projection,
                         ::testing::Values(View{1, false, {500, 300}, {450, 280}},
                                           View{1, false, {0, 0}, {-20, 40}},
                                           View{0.8f, false, {500, 300}, {430, 250}},
                                           View{1.25f, false, {500, 300}, {460, 290}},
                                           View{1, true, {500, 300}, {450, 280}},
                                           View{0.8f, true, {-100, 50}, {-150, 20}}));

TEST(ProjectionFormula, PointBelowCameraMatchesTheWorldsWorkedExample) {
  // With zoom 1 a point 100 units below the camera point is drawn 73.98 px below the centre.
  const View view{1, false, {0, 0}, {0, 0}};
  EXPECT_NEAR(groundToScreen(view, 0, 100).y, 73.98f, 0.01f);
  // A bare container at the origin with no eye offset, so toGlobal's y is directly the offset
  // below the centre that the formula gives.
  Container centre;
  Camera3d& camera = centre.addChild(std::make_unique<Camera3d>());
  camera.setPlanes(kFocus, 10, 10000);
  camera.euler.x = 3 * kPi / 4;
  Container3d& point = camera.addChild(std::make_unique<Container3d>());
  point.position3d = {0, 0, 100};
  EXPECT_NEAR(point.toGlobal({0, 0}).y, 73.98f, 0.01f);
}

}  // namespace
}  // namespace lks::scene::testing
