// Clips drawn ahead of time into one texture per frame, against their live drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/scene/base_texture.hpp"
#include "platform/scene/ticker.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "tests/shared/affichage/clip_fixture.hpp"
#include "tests/shared/affichage/enregistrement_clip.hpp"

namespace lks {
namespace {

using test::Entree;

class ClipRasterisation : public test::ClipRenduFixture {
 protected:
  // The clip with its first frame shown, so its parts exist.
  static std::unique_ptr<ClipAnim> lire(const test::EnregistrementClip& r) {
    // One boucle call shows the first frame, which creates the parts that the tests then give
    // textures through listeInfoEnfant.
    auto donnees = r.lecture();
    auto clip = std::make_unique<ClipAnim>(donnees);
    clip->boucle(platform::nowMs());
    return clip;
  }
  // Returns frame `image`'s pre-drawn texture without checking the index, so call it only after
  // rasterisation has filled the list.
  static scene::Texture& texture(const ClipAnim& clip, int image) {
    return *(*clip.rasterisationListeImage)[static_cast<std::size_t>(image)].textureRST;
  }
};

TEST_F(ClipRasterisation, EachFrameGetsATextureOfItsBoundsWithAMarginThenTheClipPlaysThem) {
  // One 10 × 10 part: as it is, then scaled by 1.5, then moved 5.5 pixels right.
  test::EnregistrementClip r;
  r.animation("", true, 1).description(true, "r", 3, true, {}, 1).enfant("@p.png", 3);
  r.sequence(0, 1, {}).sequence(1, 2, {{30, 1500}, {31, 1500}}).sequence(2, 3, {{10, 5500}});
  auto clip = lire(r);
  clip->listeInfoEnfant[0].clip->setTexture(scene::testing::solidTexture(0xFFFFFFFF));

  clip->rasterisation(renderer());

  ASSERT_TRUE(clip->rasterisationActive);
  ASSERT_EQ(clip->rasterisationListeImage->size(), 3u);
  struct Attendu {
    int largeur, hauteur;
    float accx, accy;
  };
  // Each texture is the frame's bounds plus 2 pixels on every side. Frame 0 is 10 + 4 = 14 wide.
  // Frame 1 is scaled by 1.5, so 15 + 4 = 19. Frame 2 keeps 14, but its expected accx of 2 − 5
  // takes in the 5-pixel shift from the 5.5-pixel move.
  const Attendu attendus[] = {{14, 14, 2, 2}, {19, 19, 2, 2}, {14, 14, 2 - 5, 2}};
  for (int i = 0; i < 3; ++i) {
    const auto& image = (*clip->rasterisationListeImage)[static_cast<std::size_t>(i)];
    EXPECT_EQ(texture(*clip, i).width(), attendus[i].largeur) << i;
    EXPECT_EQ(texture(*clip, i).height(), attendus[i].hauteur) << i;
    EXPECT_FLOAT_EQ(image.accx, attendus[i].accx) << i;
    EXPECT_FLOAT_EQ(image.accy, attendus[i].accy) << i;
  }
  // Once rasterised, the clip has no children and shows frame 0's texture itself. It is still
  // playing from frame 0.
  EXPECT_EQ(clip->childCount(), 0u);
  EXPECT_EQ(clip->texture().get(), &texture(*clip, 0));
  EXPECT_EQ(clip->imageEnCours, 0);
  EXPECT_TRUE(clip->lectureEnCours);
  EXPECT_FLOAT_EQ(clip->position.x, 0) << "the clip stays where it was";

  // Copies share the frames.
  const auto copie = clip->cloner();
  // Stopping the copy on frame 1 shows the original's frame-1 texture object, not a redrawn one.
  copie->stop(1);
  EXPECT_EQ(copie->texture().get(), &texture(*clip, 1));

  // A second request changes nothing; a picture clip has no frames to draw.
  clip->rasterisation(renderer());
  EXPECT_EQ(clip->rasterisationListeImage->size(), 3u);
  test::EnregistrementClip i;
  auto image = lire(i.image("@x.png"));
  // A clip read from an `image` record is a picture, not an animation, so it stays unrasterised.
  image->rasterisation(renderer());
  EXPECT_FALSE(image->rasterisationActive);
}

TEST_F(ClipRasterisation, APreRenderedClipLooksLikeItsLiveDrawing) {
  // A translucent part turning and moving, over a tinted, scaled one.
  test::EnregistrementClip r;
  r.animation("", true, 1).description(true, "r", 4, true, {}, 2);
  r.enfant("@b.png", 1).sequence(0, 4, {{10, 12000}, {11, 20000}, {30, 1500}, {31, 1500}, {40, 700}, {41, 0xFF8080}});
  r.enfant("@a.png", 2)
      .sequence(0, 3, {{10, 5000}, {11, 4000}, {20, 26180}, {40, 800}}, true)
      .sequence(3, 4, {{10, 25300}, {11, 9700}, {40, 800}});
  auto vivant = lire(r);
  auto rasterise = lire(r);
  const auto bleu = scene::testing::solidTexture(0x2060FFFF, 16, 16);
  // Each pixel's colour depends on its x and y, so a part drawn shifted, turned or scaled
  // differently shows up in the comparison.
  const auto motif = scene::testing::patternTexture(20, 12, [](int x, int y) {
    return static_cast<std::uint32_t>(x * 12) << 24 | static_cast<std::uint32_t>(y * 20) << 16 | 0x80C0u;
  });
  // Both clips get the same textures and position, so any difference between them comes from
  // pre-drawing alone.
  for (ClipAnim* clip : {vivant.get(), rasterise.get()}) {
    clip->listeInfoEnfant[0].clip->setTexture(bleu);
    clip->listeInfoEnfant[1].clip->setTexture(motif);
    clip->position = {20, 10};
  }
  rasterise->rasterisation(renderer());
  ASSERT_TRUE(rasterise->rasterisationActive);

  for (int image = 0; image < 4; ++image) {
    vivant->stop(image);
    rasterise->stop(image);
    const auto attendu = draw(*vivant, 80, 64);
    const auto obtenu = draw(*rasterise, 80, 64);
    int ecartMax = 0;
    int dessines = 0;
    // Every RGBA byte is compared. k % 4 != 3 skips the alpha byte, so `dessines` counts non-zero
    // colour bytes in the live drawing.
    for (std::size_t k = 0; k < attendu.pixels.size(); ++k) {
      ecartMax = std::max(ecartMax, std::abs(int{attendu.pixels[k]} - int{obtenu.pixels[k]}));
      if (k % 4 != 3 && attendu.pixels[k] != 0) ++dessines;
    }
    // A difference of up to 2 in any channel byte is allowed between the live and the pre-drawn
    // frame.
    EXPECT_LE(ecartMax, 2) << "frame " << image;
    EXPECT_GT(dessines, 300) << "frame " << image << ": both parts are drawn";
  }
}

TEST_F(ClipRasterisation, OneFramePerDisplayedFrameOnceItsPicturesHaveSettled) {
  test::EnregistrementClip r;
  r.animation("", true, 1).description(true, "r", 2, true, {}, 1).enfant("@p.png", 2);
  r.sequence(0, 1, {}).sequence(1, 2, {{10, 3000}});
  auto clip = lire(r);
  // A base texture that has neither loaded nor failed, so the clip's only picture counts as still
  // loading.
  auto enRoute = std::make_shared<scene::BaseTexture>();  // a picture still on its way
  clip->listeInfoEnfant[0].clip->setTexture(std::make_shared<scene::Texture>(enRoute));
  scene::Ticker ticker;
  const auto image = [&] {
    platform::VirtualClock::advance(16);
    ticker.update(platform::nowMs());
  };

  // Given a ticker, rasterisation runs as a per-frame step. The step draws nothing while a picture
  // is loading, then draws one frame per tick.
  clip->rasterisation(renderer(), &ticker);
  EXPECT_TRUE(clip->rasterisationAsyncEnCours);
  for (int i = 0; i < 5; ++i) image();
  EXPECT_TRUE(clip->rasterisationListeImage->empty()) << "waiting for the picture";

  // A failure settles the picture just as a load would. The next two ticks then draw frames 1 and
  // 2, after which the async flag drops and the step removes itself from the ticker.
  enRoute->fail("not found");  // a picture that fails does not hold the rest up
  image();
  EXPECT_EQ(clip->rasterisationListeImage->size(), 1u);
  EXPECT_TRUE(clip->rasterisationAsyncEnCours);
  image();
  EXPECT_EQ(clip->rasterisationListeImage->size(), 2u);
  EXPECT_FALSE(clip->rasterisationAsyncEnCours);
  EXPECT_TRUE(clip->rasterisationActive);
  EXPECT_EQ(clip->childCount(), 0u);
  EXPECT_EQ(ticker.size(), 0u) << "the step leaves the ticker";

  // A clip dropped half way leaves the ticker on its next frame.
  auto abandonne = lire(r);
  abandonne->listeInfoEnfant[0].clip->setTexture(std::make_shared<scene::Texture>(std::make_shared<scene::BaseTexture>()));
  abandonne->rasterisation(renderer(), &ticker);
  // The clip is destroyed while its step waits on a loading picture. On the next tick the step
  // finds the clip gone and leaves the ticker, so the size is back to 0.
  abandonne.reset();
  image();
  EXPECT_EQ(ticker.size(), 0u);
}

}  // namespace
}  // namespace lks
