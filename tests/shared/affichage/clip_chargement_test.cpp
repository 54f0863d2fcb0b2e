// A clip's pictures fetched from the data host: preloading, reuse by the displayed clip, and the
// picture preview of an image clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "tests/shared/affichage/enregistrement_clip.hpp"
#include "tests/shared/interface/scene_cadree_fixture.hpp"

namespace lks {
namespace {

class ClipChargement : public SceneCadreeTest {
 protected:
  // Pointing the library at the data host with version "4" makes every picture address end in
  // "?v=4".
  void SetUp() override {
    SceneCadreeTest::SetUp();
    ClipAnim::defBibliotheque(donnees, "4");
  }
  // Counts how many times NativeHttp was asked for exactly this address.
  static long demandes(const std::string& adresse) {
    const auto& toutes = platform::NativeHttp::requests();
    return std::count(toutes.begin(), toutes.end(), adresse);
  }

  const std::string donnees = std::string(kHoteWeb) + "lkstrk/";
};

// Two children share corps.png, yet preloading fetches each distinct address once. Preload returns
// true while something is pending and calls back after runDue. A "@+" code reads from the shared
// anim/ folder. At frame 6 all three children are shown, using the loaded textures without new
// requests. A second preload returns false and calls back at once.
TEST_F(ClipChargement, PreloadWaitsForEachPictureFetchedOnceAndDisplayReusesThem) {
  const std::string corps = donnees + "perso/corps.png?v=4", halo = donnees + "anim/halo.png?v=4";
  servirImages({corps, halo});
  test::EnregistrementClip r;
  r.animation("perso/", true, 1).description(true, "m", 10, true, {}, 3);
  r.enfant("@corps.png", 1).sequence(0, 10, {});
  r.enfant("@+halo.png", 1).sequence(5, 10, {});
  r.enfant("@corps.png", 1).sequence(0, 10, {{10, 4000}});
  auto octets = r.lecture();
  ClipAnim clip(octets);

  int fins = 0;
  EXPECT_TRUE(clip.prechargement([&] { ++fins; }));
  EXPECT_EQ(fins, 0);
  platform::VirtualClock::runDue();
  EXPECT_EQ(fins, 1);
  EXPECT_EQ(demandes(corps), 1);
  EXPECT_EQ(demandes(halo), 1);

  avancer(6 * kImage);
  clip.boucle(platform::nowMs());
  ASSERT_EQ(clip.childCount(), 3u);
  for (const auto& enfant : clip.children()) EXPECT_TRUE(static_cast<const ClipAnim&>(*enfant).texture()->valid());
  EXPECT_EQ(demandes(corps), 1);
  EXPECT_EQ(demandes(halo), 1);

  EXPECT_FALSE(clip.prechargement([&] { ++fins; })) << "nothing left to wait for";
  EXPECT_EQ(fins, 2);
}

// An address that was never served still ends the preload, and the callback runs exactly once.
TEST_F(ClipChargement, FailedPictureStillEndsThePreload) {
  test::EnregistrementClip r;
  r.animation("", true, 1).description(true, "m", 2, true, {}, 1).enfant("@absente.png", 1).sequence(0, 2, {});
  auto octets = r.lecture();
  ClipAnim clip(octets);
  int fins = 0;
  clip.prechargement([&] { ++fins; });
  platform::VirtualClock::runDue();
  EXPECT_EQ(fins, 1);
}

// The preview's src is the library folder followed by the picture code without its '@'.
TEST_F(ClipChargement, ImageClipPreviewIsItsPicture) {
  test::EnregistrementClip r;
  r.image("@icones/epee.png");
  auto octets = r.lecture();
  ClipAnim clip(octets);
  const auto apercu = clip.recupElementInterface();
  const auto* image = dynamic_cast<const I_Image*>(apercu.get());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->image.getString("src"), donnees + "icones/epee.png");
  EXPECT_EQ(image->elementHTML.style("max-width"), "100%");
}

}  // namespace
}  // namespace lks
