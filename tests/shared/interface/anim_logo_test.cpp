// The publisher's logo on the virtual clock: its fit in the window, the entrances of its pieces, its end
// after six seconds or at the first press, and its pictures arriving late or not at all.
#include <memory>
#include <string>
#include <vector>

#include "shared/interface/AnimLogoZelkworks.hpp"
#include "tests/shared/interface/scene_cadree_fixture.hpp"

namespace lks {
namespace {

// Fixture that mounts the logo on the scene root and counts its end callbacks in fins.
class AnimLogoTest : public SceneCadreeTest {
 protected:
  // Every picture the logo requests: four named ones and one per letter of LETTRES, all under
  // ressources/logo on the web host.
  static std::vector<std::string> adresses() {
    std::vector<std::string> liste;
    for (const char* image : {"background", "head", "moon", "studios"}) {
      liste.push_back(std::string(kHoteWeb) + "ressources/logo/" + image + ".png");
    }
    for (const char lettre : AnimLogoZelkworks::LETTRES) {
      liste.push_back(std::string(kHoteWeb) + "ressources/logo/" + lettre + ".png");
    }
    return liste;
  }

  AnimLogoZelkworks& creer(double largeur = 1280, double hauteur = 720) {
    // The end callback only counts; the logo is added under racine, which later tests check is
    // left empty.
    return racine.addChild(std::make_unique<AnimLogoZelkworks>("ignoré/", largeur, hauteur, [this] { ++fins; }));
  }
  static void appuyer(AnimLogoZelkworks& logo) { logo.pointerDown.emit(scene::PointerEvent{}); }

  int fins = 0;
};

// The numbers fit a 1920 by 1080 design space, scaled by the smaller of the two ratios and
// centred. For 1280 by 1024, min(1280/1920, 1024/1080) is 2/3, the height becomes 720 and y is
// (1024 - 720) / 2 = 152. For 2560 by 1080 the ratio is 1 and x is (2560 - 1920) / 2 = 320.
TEST_F(AnimLogoTest, FitsTheDesignSpaceIntoTheWindowBehindBlackBands) {
  struct Cas {
    double largeur, hauteur;
    float ratio, x, y;
  };
  for (const Cas& cas : std::vector<Cas>{{1280, 720, 2.0F / 3, 0, 0},
                                         {1280, 1024, 2.0F / 3, 0, 152},
                                         {2560, 1080, 1, 320, 0},
                                         {1920, 1920, 1, 0, 420}}) {
    SCOPED_TRACE(std::to_string(cas.largeur) + " x " + std::to_string(cas.hauteur));
    auto& logo = creer(1280, 720);
    logo.changerTaille(cas.largeur, cas.hauteur);
    EXPECT_FLOAT_EQ(logo.scale.x, cas.ratio);
    EXPECT_FLOAT_EQ(logo.scale.y, cas.ratio);
    EXPECT_NEAR(logo.position.x, cas.x, 1e-3);
    EXPECT_NEAR(logo.position.y, cas.y, 1e-3);
    // Black covers the whole window: nothing of the world shows around the logo.
    const auto bornes = logo.getBounds();
    EXPECT_LE(bornes.x, 0);
    EXPECT_LE(bornes.y, 0);
    EXPECT_GE(bornes.right(), cas.largeur);
    EXPECT_GE(bornes.bottom(), cas.hauteur);
    // Each case starts from a newly made logo.
    racine.removeChildren();
  }
}

TEST_F(AnimLogoTest, PiecesEnterOneAfterAnotherAndSettleInPlace) {
  servirImages(adresses());
  auto& logo = creer();
  EXPECT_EQ(logo.morceau("moon"), nullptr) << "nothing is placed before the pictures are there";
  // The picture loads complete through tasks on the virtual clock, and two rounds of due tasks let
  // them land.
  platform::VirtualClock::runDue();
  platform::VirtualClock::runDue();
  ASSERT_NE(logo.morceau("moon"), nullptr);

  struct Cas {
    std::string cle;
    float x, y;
    double decalage;  // -1: shown at once
  };
  const std::vector<Cas> cas{{"background", 958, 539, -1}, {"logo", 958, 539, -1}, {"moon", 958, 310, 0},
                             {"z", 768, 852, 450},          {"e", 850, 852, 550},   {"l", 932, 852, 650},
                             {"k", 1014, 852, 750},         {"o", 1096, 852, 850},  {"s", 1178, 852, 950},
                             {"studios", 958, 940, 1800}};
  for (const auto& morceau : cas) {
    SCOPED_TRACE(morceau.cle);
    auto* clip = logo.morceau(morceau.cle);
    ASSERT_NE(clip, nullptr);
    // A negative delay or zero means the piece is visible at once; a positive delay keeps it
    // hidden until that delay has passed.
    EXPECT_EQ(clip->visible, morceau.decalage != 0 ? morceau.decalage < 0 : true);
  }
  // At 440 ms the z, due at 450, has not appeared yet; by 460 it has.
  avancer(440);
  EXPECT_FALSE(logo.morceau("z")->visible);
  avancer(20);
  EXPECT_TRUE(logo.morceau("z")->visible);
  EXPECT_LT(logo.morceau("z")->position.y, 852 - 900) << "it falls from above";
  avancer(60);
  EXPECT_GT(logo.conteneur().position.y, 20) << "the wheel's landing knocked the pieces down";
  // Brings the clock to 1820 ms, just after the studios piece is due at 1800.
  avancer(1800 - 520 + 20);
  EXPECT_GT(logo.morceau("studios")->position.y, 940 + 900) << "it rises from below";
  avancer(490);
  EXPECT_LT(logo.conteneur().position.y, -20) << "its landing knocked the pieces up";

  // Long after every entrance, each piece rests at full opacity in its final place.
  avancer(2000);
  for (const auto& morceau : cas) {
    SCOPED_TRACE(morceau.cle);
    const auto* clip = logo.morceau(morceau.cle);
    EXPECT_TRUE(clip->visible);
    EXPECT_FLOAT_EQ(clip->alpha, 1);
    EXPECT_FLOAT_EQ(clip->position.x, morceau.x);
    EXPECT_FLOAT_EQ(clip->position.y, morceau.y);
  }
  EXPECT_NEAR(logo.conteneur().position.y, 0, 1) << "the knocks settle back";
  EXPECT_EQ(fins, 0);
}

TEST_F(AnimLogoTest, EndsSixSecondsAfterThePicturesAndIsGoneTwoSecondsLater) {
  servirImages(adresses());
  creer();
  // Time counts from when the pictures arrive. One kImage lets them arrive, and 6000 - 2 kImage
  // then leaves the clock one kImage short of six seconds after them, so there is no end yet.
  avancer(kImage);  // the pictures arrive at once
  avancer(6000 - 2 * kImage);
  EXPECT_EQ(fins, 0);
  ASSERT_NE(AnimLogoZelkworks::instance, nullptr);
  avancer(2 * kImage);
  EXPECT_EQ(fins, 1);
  EXPECT_TRUE(AnimLogoZelkworks::instance->finEnCours());
  // One second into the fade the logo is still there but nearly transparent.
  avancer(1000);
  ASSERT_NE(AnimLogoZelkworks::instance, nullptr);
  EXPECT_GT(AnimLogoZelkworks::instance->alpha, 0);
  EXPECT_LT(AnimLogoZelkworks::instance->alpha, 0.1F) << "the fade settles fast";
  avancer(1000 + 2 * kImage);
  // After the fade the logo is removed from racine and the static instance is cleared.
  EXPECT_EQ(AnimLogoZelkworks::instance, nullptr);
  EXPECT_EQ(racine.childCount(), 0u);
  EXPECT_EQ(fins, 1);
}

TEST_F(AnimLogoTest, APressEndsItAtOnceWhileUnfinishedEntrancesStillPlay) {
  servirImages(adresses());
  auto& logo = creer();
  // The press comes at 300 ms, before any letter is due, and ends the logo at once.
  avancer(300);
  appuyer(logo);
  EXPECT_EQ(fins, 1);
  EXPECT_TRUE(logo.finEnCours());
  EXPECT_FALSE(logo.interactive);
  appuyer(logo);
  EXPECT_EQ(fins, 1) << "later presses are ignored";

  avancer(1000);
  // The s letter, due at 950 ms, still enters at 1300 ms during the fade.
  EXPECT_TRUE(logo.morceau("s")->visible) << "a letter that had not started enters during the fade";
  avancer(1000 + kImage);
  EXPECT_EQ(AnimLogoZelkworks::instance, nullptr);
}

TEST_F(AnimLogoTest, WithoutItsPicturesItStillEndsAndAPressBeforeThemNeedsNothingMore) {
  // No picture is served: every load fails and the pieces stay empty.
  oublierImages(adresses());
  creer();
  avancer(6000 + 2 * kImage);
  EXPECT_EQ(fins, 1);
  avancer(2000 + 2 * kImage);
  EXPECT_EQ(AnimLogoZelkworks::instance, nullptr);

  // The second logo is pressed before its pictures arrive, and it still ends and goes away without
  // anything more.
  servirImages(adresses());
  auto& logo = creer();
  appuyer(logo);
  EXPECT_EQ(fins, 2);
  avancer(2000 + 2 * kImage);
  EXPECT_EQ(AnimLogoZelkworks::instance, nullptr);
  EXPECT_EQ(racine.childCount(), 0u);
}

}  // namespace
}  // namespace lks
