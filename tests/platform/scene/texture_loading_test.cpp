// Textures by address: sharing, loading and error states, refused sizes, PNG decoding.
#include <cairo.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/scene/native/png_image_loader.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/scene/texture_cache.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/native/native_http.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "render_fixture.hpp"

namespace lks::scene::testing {
namespace {

// Holds requests until the test answers them.
class ScriptedLoader : public ImageLoader {
 public:
  // Keeps both callbacks so the test can answer a request later, with success or failure.
  struct Request {
    std::string url;
    Loaded loaded;
    Failed failed;
  };
  // Queues the request without calling either callback; the test answers from `requests`.
  void load(const std::string& url, Loaded loaded, Failed failed) override {
    requests.push_back({url, std::move(loaded), std::move(failed)});
  }
  // `front` is the earliest request and `back` the latest.
  std::deque<Request> requests;
};

class TextureLoading : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // Clears the shared console record so that console assertions see only this test's lines.
    platform::ConsoleRecord::clear();
  }

  ScriptedLoader loader;
  // Members are initialised in declaration order, so `loader` exists before the cache is given a
  // reference to it.
  TextureCache cache{loader};
  const std::vector<platform::ConsoleLine>& console = platform::ConsoleRecord::lines();
};

TEST_F(TextureLoading, SameAddressSharesOneTextureThatFillsOnArrival) {
  auto texture = cache.fromUrl("images/a.png");
  // The same address returns the same shared texture and sends only one request.
  EXPECT_EQ(cache.fromUrl("images/a.png"), texture);
  ASSERT_EQ(loader.requests.size(), 1u);
  EXPECT_EQ(texture->base().state(), BaseTexture::State::Loading);
  int loadedSignals = 0;
  texture->base().loaded.connect([&] { ++loadedSignals; });

  Container root;
  Sprite& sprite = root.addChild(std::make_unique<Sprite>(texture));
  sprite.position = {4, 4};
  // While the texture is loading, the sprite has width 0 and draws nothing.
  expectPixels(draw(root), {{6, 6, 0x000000FF}});
  EXPECT_FLOAT_EQ(sprite.width(), 0);

  std::vector<std::uint8_t> green(12 * 8 * 4);
  // The vector starts zeroed, so setting G and A gives opaque green with R and B at 0.
  for (std::size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
  loader.requests.front().loaded(Pixmap::fromStraight(12, 8, green.data()));
  EXPECT_EQ(loadedSignals, 1);
  EXPECT_FLOAT_EQ(texture->width(), 12);
  EXPECT_FLOAT_EQ(sprite.height(), 8);
  // The 12 x 8 texture at (4, 4) covers 4..15 and 4..11; pixel 16 stays black.
  expectPixels(draw(root), {{6, 6, 0x00FF00FF}, {15, 11, 0x00FF00FF}, {16, 6, 0x000000FF}});
  EXPECT_TRUE(console.empty());
}

TEST_F(TextureLoading, MissingPictureLeavesItsSpriteEmptyWithAConsoleError) {
  auto texture = cache.fromUrl("images/none.png");
  std::string failure;
  texture->base().failed.connect([&](const std::string& reason) { failure = reason; });
  // The failure reason reaches the signal, and one console line names the address.
  loader.requests.front().failed("404");
  EXPECT_EQ(texture->base().state(), BaseTexture::State::Failed);
  EXPECT_EQ(failure, "404");
  ASSERT_EQ(console.size(), 1u);
  EXPECT_NE(console[0].text.find("images/none.png"), std::string::npos);
  Container root;
  root.addChild(std::make_unique<Sprite>(texture));
  expectPixels(draw(root), {{2, 2, 0x000000FF}});
}

TEST_F(TextureLoading, AbsurdSizeIsRefusedAndLateArrivalsAreHarmless) {
  auto huge = cache.fromUrl("huge.png");
  Pixmap tooWide;
  // One pixel wider than kMaxSize must be refused, which marks the texture failed.
  tooWide.width = BaseTexture::kMaxSize + 1;
  tooWide.height = 1;
  loader.requests.front().loaded(std::move(tooWide));
  EXPECT_EQ(huge->base().state(), BaseTexture::State::Failed);
  ASSERT_FALSE(console.empty());
  EXPECT_NE(console.back().text.find("huge.png"), std::string::npos);

  cache.fromUrl("late.png");
  // Destroying removes the entry, and the stored callback called afterwards must leave no effect.
  cache.destroy("late.png");
  EXPECT_FALSE(cache.contains("late.png"));
  loader.requests.back().loaded(Pixmap(2, 2));  // the texture is gone: nothing happens
}

// A 3 x 2 PNG of red at half opacity, written to `path`.
void writeHalfRedPng(const std::filesystem::path& path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
  cairo_t* cr = cairo_create(surface);
  // SOURCE replaces instead of blending, so the surface gets exactly half-opacity red.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, 1, 0, 0, 0.5);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
}

TEST(PngImageLoader, DecodesFilesIntoPremultipliedPixels) {
  const auto path = std::filesystem::temp_directory_path() / "lks-scene-test.png";
  writeHalfRedPng(path);

  PngImageLoader loader;
  Pixmap pixmap;
  std::string error;
  // Results are checked right after load returns, so a file address must be answered before load
  // returns.
  loader.load("file://" + path.string(), [&](Pixmap p) { pixmap = std::move(p); }, [&](const std::string& e) { error = e; });
  std::filesystem::remove(path);
  ASSERT_EQ(error, "");
  ASSERT_EQ(pixmap.width, 3);
  ASSERT_EQ(pixmap.height, 2);
  // Premultiplied half red: R and A are both about 128, and G is 0.
  EXPECT_NEAR(pixmap.at(2, 1)[0], 128, 1);
  EXPECT_EQ(pixmap.at(2, 1)[1], 0);
  EXPECT_NEAR(pixmap.at(2, 1)[3], 128, 1);

  loader.load("/no/such/picture.png", [](Pixmap) { FAIL(); }, [&](const std::string& e) { error = e; });
  EXPECT_EQ(error, "no such file");
  // This loader fetches through the given function, which answers with three bytes that cannot
  // decode as a PNG.
  PngImageLoader garbage([](const std::string&, std::function<void(PngImageLoader::Bytes)> got, ImageLoader::Failed) {
    got({1, 2, 3});
  });
  garbage.load("x.png", [](Pixmap) { FAIL(); }, [&](const std::string& e) { error = e; });
  EXPECT_NE(error.find("not a PNG"), std::string::npos);
}

TEST(PngImageLoader, FetchesWebAddressesThroughThePlatformHttpClient) {
  const auto path = std::filesystem::temp_directory_path() / "lks-scene-http.png";
  writeHalfRedPng(path);
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  platform::NativeHttp::reset();
  platform::VirtualClock::reset();
  // Only pic.png is served, so none.png must fail with a 404.
  platform::NativeHttp::serve("http://127.0.0.1:8080/pic.png", {200, bytes, ""});

  PngImageLoader loader;
  Pixmap pixmap;
  std::string error;
  loader.load("http://127.0.0.1:8080/pic.png", [&](Pixmap p) { pixmap = std::move(p); }, [&](const std::string& e) { error = e; });
  loader.load("http://127.0.0.1:8080/none.png", [](Pixmap) { FAIL(); }, [&](const std::string& e) { error = e; });
  // Replies arrive only when the virtual clock runs due work, so both loads are checked after this
  // call.
  platform::VirtualClock::runDue();
  EXPECT_EQ(pixmap.width, 3);
  EXPECT_NE(error.find("404"), std::string::npos) << error;
  // Reset again so that later tests do not see the served address.
  platform::NativeHttp::reset();
}

}  // namespace
}  // namespace lks::scene::testing
