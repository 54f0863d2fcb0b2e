// Clips drawn by the native renderer: interpolated motion and tint as pixels.
#include <gtest/gtest.h>

#include "platform/dom/native/native_document.hpp"
#include "platform/scene/scene_views.hpp"
#include "platform/scene/ticker.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/interface/rovudaz/elements/I_ImagePixi.hpp"
#include "shared/outils/EtatZelk.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "tests/shared/affichage/clip_fixture.hpp"
#include "tests/shared/affichage/enregistrement_clip.hpp"

namespace lks {
namespace {

using scene::testing::Probe;

// Fixture helper that builds a one-part clip keyed between two sets of entries and ticks it to its
// midpoint, so each test only states the start and end entries and the pixels it expects.
class ClipPixels : public test::ClipRenduFixture {
 protected:
  // A 10-frame clip whose one 10 x 10 white part is keyed from `depart` to `fin`, ticked to frame 5.
  std::unique_ptr<ClipAnim> aMiParcours(const std::vector<test::Entree>& depart, const std::vector<test::Entree>& fin,
                                        std::optional<std::array<int, 4>> bezier = {}) {
    test::EnregistrementClip r;
    r.animation("", true, 1).description(true, "m", 10, true, {}, 1).enfant("@piece.png", 2);
    r.sequence(0, 10, depart, true, bezier).sequence(10, 10, fin);
    auto donnees = r.lecture();
    auto clip = std::make_unique<ClipAnim>(donnees);
    // The first boucle call starts the clip. The clock then moves on five frames at 60 per second
    // (about 83.3 ms) before the second call, which puts the clip half way through its 10-frame
    // sequence.
    clip->boucle(0);
    // The part gets a solid white texture, so every drawn pixel shows only the part's placement
    // and tint.
    clip->listeInfoEnfant[0].clip->setTexture(scene::testing::solidTexture(0xFFFFFFFF));
    platform::VirtualClock::advance(5 * 1000.0 / 60);
    clip->boucle(platform::nowMs());
    return clip;
  }
};

TEST_F(ClipPixels, PartOnSymmetricCurveIsHalfWayAtHalfTime) {
  // Code 10 goes from unset to 100000, and code 11 stays at 3000. The control points (0.42, 0) and
  // (0.58, 1) are symmetric about the middle, so at frame 5 of 10 the part is expected at x 50.
  // The 10-pixel part then covers columns 50 to 59, with black at 49 and 60.
  auto clip = aMiParcours({{11, 3000}}, {{10, 100000}, {11, 3000}}, std::array{420, 0, 580, 1000});
  const auto pixels = draw(*clip, 128, 16);
  expectPixels(pixels, {{49, 8, 0x000000FF}, {50, 8, 0xFFFFFFFF}, {59, 8, 0xFFFFFFFF}, {60, 8, 0x000000FF}}, 1);
}

TEST_F(ClipPixels, TintHalfWayFromRedToBlue) {
  auto clip = aMiParcours({{41, 0xFF0000}}, {{41, 0x0000FF}});
  const auto pixels = draw(*clip, 16, 16);
  // Half way from red 0xFF0000 to blue 0x0000FF, both the red and blue channels sit near 0xFF / 2.
  // The last argument allows for 0x7F against 0x80.
  expectPixels(pixels, {{5, 5, 0x7F007FFF}}, 1);
}

TEST_F(ClipPixels, PreviewPlaysItsOwnCopyOnTheViewsFrames) {
  dom::NativeDocument::reset();
  scene::SceneViews vues(renderer());
  scene::Ticker ticker;
  // MoteurScene::instance is shared by every test. It is pointed at this test's renderer, views
  // and ticker for the preview, and emptied again on the last line.
  MoteurScene::instance() = {&renderer(), &vues, &ticker};
  test::EnregistrementClip r;
  r.animation("", true, 1).description(true, "m", 10, true, {}, 1).enfant("@piece.png", 1).sequence(0, 10, {});
  auto donnees = r.lecture();
  const ClipAnim maitre(donnees);
  {
    // The preview is asked for at 80 × 60 and holds its own copy of the clip. The scope closes
    // before the master is checked, so the preview and its copy are gone by then.
    const auto apercu = maitre.recupElementInterface(80, 60);
    auto* vue = dynamic_cast<I_ImagePixi*>(apercu.get());
    ASSERT_NE(vue, nullptr);
    EXPECT_EQ(vue->largeurImage, 80);
    ASSERT_EQ(vue->scene->childCount(), 1u);
    const auto& copie = dynamic_cast<const ClipAnim&>(vue->scene->childAt(0));
    // Three ticks of one 60 Hz frame each move the copy to frame 3, but only the copy is driven by
    // the ticker.
    for (int image = 1; image <= 3; ++image) {
      platform::VirtualClock::advance(1000.0 / 60);
      ticker.update(platform::nowMs());
    }
    EXPECT_EQ(copie.imageEnCours, 3);
    // No picture has arrived, so the copy has no size: its origin sits at the view's centre.
    EXPECT_FLOAT_EQ(copie.position.x, 40);
    EXPECT_FLOAT_EQ(copie.position.y, 30);
  }
  // The master was never played, so it still has no current frame (-1), although its copy reached
  // frame 3.
  EXPECT_EQ(maitre.imageEnCours, -1);
  MoteurScene::instance() = {};
}

}  // namespace
}  // namespace lks
