// Filters: programs written for the served conventions, uniforms updated in place, the colour
// matrix, chains, areas, and programs that do not compile.
#include "platform/scene/color_matrix_filter.hpp"
#include "platform/scene/filter.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/system/native/console_record.hpp"
#include "render_fixture.hpp"

namespace lks::scene::testing {
namespace {

// Colours are 0xRRGGBBAA: half red at full alpha reads 0x800000FF.
constexpr std::uint32_t kWhite = 0xFFFFFFFF, kBlack = 0x000000FF;

// A 20 x 20 white square at (10, 10), in a container that gets the filters.
struct Scene {
  Container root;
  Container* layer;
  // layer points into root's children and stays valid as long as root does; the square covers
  // pixels 10 to 29 on both axes.
  Scene() {
    layer = &root.addChild(std::make_unique<Container>());
    auto square = std::make_unique<Sprite>(solidTexture(kWhite, 20, 20));
    square->position = {10, 10};
    layer->addChild(std::move(square));
  }
};

class FilterRender : public RenderTest {};

TEST_F(FilterRender, TimeUniformIsUpdatedInPlace) {
  Scene scene;
  auto filter = std::make_shared<Filter>("temps.frag", R"(
varying vec2 vTextureCoord;
uniform sampler2D uSampler;
uniform float temps;
void main(void) {
  gl_FragColor = vec4(temps, 0.0, 0.0, 1.0) * texture2D(uSampler, vTextureCoord).a;
})");
  // uniform() returns a reference that stays tied to the filter, so assigning to it later changes
  // the next draw without another call.
  UniformValue& temps = filter->uniform("temps");
  temps = 0.5f;
  scene.layer->filters = {filter};
  // 0.5 × 255 rounds to 0x80 in red; (5, 5) lies outside the square and stays black.
  expectPixels(draw(scene.root), {{15, 15, 0x800000FF}, {5, 5, kBlack}});
  temps = 1.0f;
  expectPixels(draw(scene.root), {{15, 15, 0xFF0000FF}});
}

TEST_F(FilterRender, TextureCoordinatesAndFilterAreaLocateSurfacePixels) {
  Scene scene;
  // The area is 20 x 20 at (10, 10) and its input texture 32 x 32: vTextureCoord stops at 20/32.
  auto filter = std::make_shared<Filter>("position.frag", R"(
precision mediump float;
varying vec2 vTextureCoord;
uniform vec4 filterArea;
uniform vec4 filterClamp;
void main(void) {
  vec2 pixel = vTextureCoord * filterArea.xy + filterArea.zw;
  gl_FragColor = vec4(pixel.x / 64.0, pixel.y / 64.0, filterClamp.z, 1.0);
})");
  scene.layer->filters = {filter};
  // Red at (12, 20) is 12.5 / 64 × 255 ≈ 50 = 0x32, green 20.5 / 64 × 255 ≈ 82 = 0x52, and blue
  // 19.5 / 32 × 255 ≈ 155 = 0x9B.
  const Pixmap pixels = draw(scene.root);
  // Pixel centres: (12.5, 20.5) and (29.5, 11.5); filterClamp.z = 19.5 / 32.
  expectPixels(pixels, {{12, 20, 0x32529BFF}, {29, 11, 0x762E9BFF}}, 2);
}

TEST_F(FilterRender, ColourMatrixBrightnessMultiplies) {
  Scene scene;
  auto matrix = std::make_shared<ColorMatrixFilter>();
  matrix->brightness(0.5f);
  scene.layer->filters = {matrix};
  expectPixels(draw(scene.root), {{15, 15, 0x808080FF}});
  // Passing true multiplies onto the current matrix, so 0.5 × 0.5 = 0.25 gives 0x40.
  matrix->brightness(0.5f, true);
  expectPixels(draw(scene.root), {{15, 15, 0x404040FF}});
  // The matrix is four rows of five; the other rows copy green, blue and alpha, so white stays
  // white, while (5, 5) stays black because it lies outside the filtered area.
  matrix->setMatrix({0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});  // red from the offset
  expectPixels(draw(scene.root), {{15, 15, 0xFFFFFFFF}, {5, 5, kBlack}});
}

TEST_F(FilterRender, FiltersChainInOrderAndDisabledOnesAreSkipped) {
  Scene scene;
  auto half = std::make_shared<ColorMatrixFilter>();
  half->brightness(0.5f);
  auto quarter = std::make_shared<ColorMatrixFilter>();
  quarter->brightness(0.25f);
  scene.layer->filters = {half, quarter};
  // Chained brightness multiplies: 0.5 × 0.25 = 0.125 × 255 ≈ 0x20.
  expectPixels(draw(scene.root), {{15, 15, 0x202020FF}});
  quarter->enabled = false;
  expectPixels(draw(scene.root), {{15, 15, 0x808080FF}});
  half->enabled = false;
  expectPixels(draw(scene.root), {{15, 15, kWhite}});
}

TEST_F(FilterRender, FilterAreaAndPaddingBoundWhatIsPainted) {
  Scene scene;
  auto paint = std::make_shared<Filter>("paint.frag", R"(
void main(void) { gl_FragColor = vec4(0.0, 0.0, 1.0, 1.0); })");
  scene.layer->filters = {paint};
  paint->padding = 4;
  // Padding 4 grows the area from 10..29 to 6..33, so (7, 7) and (33, 33) are painted while (5, 5)
  // and (35, 35) are not.
  expectPixels(draw(scene.root), {{7, 7, 0x0000FFFF}, {33, 33, 0x0000FFFF}, {5, 5, kBlack}, {35, 35, kBlack}});
  scene.layer->filterArea = Rectangle{40, 40, 8, 8};
  // The area 40..47 widened by padding 4 spans 36..51; the square at 15 lies outside it and is not
  // drawn at all.
  expectPixels(draw(scene.root), {{15, 15, kBlack}, {37, 37, 0x0000FFFF}, {51, 51, 0x0000FFFF}, {53, 53, kBlack}});
}

TEST_F(FilterRender, SamplerUniformsReadTheirOwnTextures) {
  Scene scene;
  auto mask = std::make_shared<Filter>("masque.frag", R"(
precision mediump float;
varying vec2 vTextureCoord;
uniform sampler2D uSampler;
uniform sampler2D masque;
uniform bool useMask;
void main(void) {
  vec4 base = texture2D(uSampler, vTextureCoord);
  gl_FragColor = useMask ? texture2D(masque, vec2(0.5)) * base.a : base;
})");
  // The texture uniform is sampled apart from uSampler; useMask switches between the two reads.
  mask->setUniform("masque", solidTexture(0x00FF00FF));
  mask->setUniform("useMask", true);
  scene.layer->filters = {mask};
  expectPixels(draw(scene.root), {{15, 15, 0x00FF00FF}});
  mask->setUniform("useMask", false);
  expectPixels(draw(scene.root), {{15, 15, kWhite}});
}

TEST_F(FilterRender, ProgramThatDoesNotCompileDisablesItsFilterWithAConsoleError) {
  platform::ConsoleRecord::clear();
  const auto& console = platform::ConsoleRecord::lines();
  Scene scene;
  auto broken = std::make_shared<Filter>("cassé.frag", "void main(void) { gl_FragColor = nope; }");
  scene.layer->filters = {broken};
  // With its program failing to compile, the filter is switched off and the square is drawn
  // unfiltered.
  expectPixels(draw(scene.root), {{15, 15, kWhite}});
  EXPECT_FALSE(broken->enabled);
  ASSERT_EQ(console.size(), 1u);
  EXPECT_TRUE(console[0].error);
  EXPECT_NE(console[0].text.find("cassé.frag"), std::string::npos) << console[0].text;
  // A second draw of the disabled filter must not log the error again.
  draw(scene.root);
  EXPECT_EQ(console.size(), 1u) << "reported once";
}

}  // namespace
}  // namespace lks::scene::testing
