// The intro on the virtual clock: its fit in the window, the characters' entrances, the logo's fall
// and bobbing, and the press that ends it, also before its pictures have arrived.
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "game/_lksTrek/ConfigTRK.hpp"
#include "game/_lksTrek/EtatTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/interfaces/IntroTRK.hpp"
#include "tests/shared/interface/scene_cadree_fixture.hpp"

namespace lks {
namespace {

// Each test builds one intro under the fixture's root and moves it forward with the virtual clock
// through avancer. fins counts the calls to the continuation passed to the intro, and no test
// expects more than one.
class IntroTest : public SceneCadreeTest {
 protected:
  void SetUp() override {
    // The game state is reset before the base setup and again after its teardown, so no test
    // inherits what another left in it.
    EtatTRK::reinitialiser();
    SceneCadreeTest::SetUp();
    ConfigTRK::VERSION = "1.2.1";
    // The resource address is set before any test builds its picture list, since adresses() joins
    // the logo's name onto RESSOURCE.
    ConfigTRK::DATA_LKSTRK = std::string(kHoteWeb) + "lkstrk/";
    ConfigTRK::RESSOURCE = std::string(kHoteWeb) + "ressources/";
    // A 1280 x 720 window is two thirds of 1920 x 1080, the size at which the intro has scale 1,
    // so by default the intro is drawn at 2/3 with no offset.
    LKSTrek::LARGEUR = 1280;
    LKSTrek::HAUTEUR = 720;
  }
  void TearDown() override {
    SceneCadreeTest::TearDown();
    EtatTRK::reinitialiser();
  }

  // The list holds the logo from the resource folder and the seven pictures of interface/intro,
  // eight addresses in all. Serving them lets the intro finish loading.
  static std::vector<std::string> adresses() {
    std::vector<std::string> liste{ConfigTRK::RESSOURCE + "game_logo.png"};
    for (const char* image : {"fond.jpg", "herbe.png", "guerrier.png", "botaniste.png", "journaliste.png",
                              "cuistot.png", "libellule.png"}) {
      liste.push_back(LKSTrek::recupImageDistance(std::string("interface/intro/") + image));
    }
    return liste;
  }

  // Once added, the intro is owned by the root. The returned reference stays valid until the
  // root's children are removed or the intro is removed after fading out.
  IntroTRK& creer() { return racine.addChild(std::make_unique<IntroTRK>([this] { ++fins; })); }
  // Builds the intro with its pictures and lets it start.
  IntroTRK& creerEtLancer() {
    servirImages(adresses());
    auto& intro = creer();
    // One frame lets the served pictures arrive and the intro build its five characters. The
    // entrance times in the tests below count from this frame.
    avancer(kImage);
    EXPECT_EQ(intro.personnages().size(), 5u);
    return intro;
  }
  // A default pointer event stands for a press anywhere on the intro.
  static void appuyer(IntroTRK& intro) { intro.pointerDown.emit(scene::PointerEvent{}); }

  // The sounds started so far, as "name@volume".
  static std::vector<std::string> sonsJoues() {
    std::vector<std::string> sons;
    for (const auto& lecture : audio::RecordingAudio::decisionsOf("play")) {
      std::string url = audio::RecordingAudio::url(lecture.source);
      url = url.substr(url.rfind('/') + 1);
      sons.push_back(url.substr(0, url.find('.')) + "@" +
                     std::to_string(audio::RecordingAudio::playback(lecture.playback).volume).substr(0, 4));
    }
    return sons;
  }

  // Each character by its picture's name.
  static std::map<std::string, PersonnageIntroTRK*> parImage(IntroTRK& intro) {
    std::map<std::string, PersonnageIntroTRK*> personnages;
    // If two characters shared a picture name, the later one would replace the earlier. The
    // arrival test checks that the map ends with the five names of kArrivees.
    for (auto* personnage : intro.personnages()) personnages[std::string(personnage->description().image)] = personnage;
    return personnages;
  }

  // Where the title scene's design puts each character in the end, in design pixels.
  static inline const std::map<std::string, scene::Point> kArrivees = {
      {"intro_guerrier", {1310, 945}},   {"intro_botaniste", {850, 995}}, {"intro_libellule", {600, 700}},
      {"intro_journaliste", {1653, 735}}, {"intro_cuisto", {535, 966}},
  };
  // The logo falls to (960, 460) in design pixels, then bobs 10 pixels above and below that
  // height.
  static constexpr float kLogoX = 960;
  static constexpr float kLogoYFinal = 460;

  int fins = 0;
};

TEST_F(IntroTest, FitsTheWindowAtConstructionAndOnResize) {
  struct Cas {
    int largeur, hauteur;
    float x, y;
  };
  // At 1280 x 1000 the width limits the scale to 1280 / 1920 = 2/3. The scaled height is 1080 ×
  // 2/3 = 720, and the 280 spare pixels are split evenly, which puts the intro 140 pixels down.
  for (const Cas& cas : std::vector<Cas>{{1280, 720, 0, 0}, {1280, 1000, 0, 140}}) {
    SCOPED_TRACE(std::to_string(cas.largeur) + " x " + std::to_string(cas.hauteur));
    LKSTrek::LARGEUR = cas.largeur;
    LKSTrek::HAUTEUR = cas.hauteur;
    auto& intro = creer();
    EXPECT_FLOAT_EQ(intro.scale.x, 2.0F / 3);
    EXPECT_FLOAT_EQ(intro.scale.y, 2.0F / 3);
    EXPECT_FLOAT_EQ(intro.position.x, cas.x);
    EXPECT_FLOAT_EQ(intro.position.y, cas.y);
    intro.changerTaille(1920, 1080);
    EXPECT_FLOAT_EQ(intro.scale.x, 1);
    EXPECT_FLOAT_EQ(intro.position.y, 0);
    EXPECT_EQ(intro.cursor, "pointer");
    // The intro is removed before the next case, so each case checks a freshly built one.
    racine.removeChildren();
  }
}

TEST_F(IntroTest, APressBeforeThePicturesEndsItAtOnceAndNoCharacterEverShows) {
  servirImages(adresses());
  auto& intro = creer();
  // The press comes before any frame has run, so the pictures have not been taken in yet.
  appuyer(intro);
  EXPECT_EQ(fins, 1) << "the login window is shown at once";
  EXPECT_TRUE(intro.finEnCours());
  appuyer(intro);
  EXPECT_EQ(fins, 1);

  avancer(500);  // the pictures arrive meanwhile
  // Even after the pictures load, an early press leaves no characters, no logo and no sound.
  EXPECT_TRUE(intro.personnages().empty());
  EXPECT_EQ(intro.logo(), nullptr);
  EXPECT_TRUE(sonsJoues().empty());
  // By 1100 ms the fade-out is over.
  avancer(600);
  EXPECT_EQ(IntroTRK::instance, nullptr) << "faded out and removed";
  EXPECT_EQ(racine.childCount(), 0u);
}

TEST_F(IntroTest, CharactersDropInOneAfterAnotherAndLand) {
  auto& intro = creerEtLancer();
  // The intro sound starts at volume 0.70 in the launching frame, while the scene is still nearly
  // transparent.
  EXPECT_EQ(sonsJoues(), std::vector<std::string>{"intro@0.70"});
  EXPECT_LT(intro.conteneur().alpha, 0.2F) << "it fades in";
  const auto personnages = parImage(intro);
  auto& guerrier = *personnages.at("intro_guerrier");
  auto& libellule = *personnages.at("intro_libellule");
  auto& cuisto = *personnages.at("intro_cuisto");
  EXPECT_FALSE(guerrier.visible);
  EXPECT_FLOAT_EQ(cuisto.alpha, 0);
  // The cook is first among the children, so it is drawn behind the others.
  EXPECT_EQ(intro.personnages().front(), &cuisto) << "the cook stands at the back";

  // At 1500 ms the fade-in ends and the warrior lands at once with the sword sound, while the
  // others still wait.
  avancer(1500);
  EXPECT_FLOAT_EQ(intro.conteneur().alpha, 1);
  EXPECT_TRUE(guerrier.visible);
  EXPECT_EQ(sonsJoues(), (std::vector<std::string>{"intro@0.70", "epee@0.50"}));
  EXPECT_FALSE(libellule.visible) << "the dragonfly comes half a second later";
  EXPECT_GT(intro.conteneurPerso().position.y, 10) << "the warrior's landing pushes the characters down";
  EXPECT_FALSE(guerrier.filters.empty()) << "flashing";
  // This reaches 2020 ms, one 20 ms margin past the dragonfly's entrance at 2000 ms.
  avancer(520);
  EXPECT_TRUE(libellule.visible);
  EXPECT_FLOAT_EQ(cuisto.alpha, 1) << "the cook has faded in on his way to his first stop";

  // Some 6000 ms in, every entrance and the logo's fall are over, yet the intro keeps running
  // until pressed.
  avancer(4000);
  ASSERT_EQ(personnages.size(), kArrivees.size());
  for (const auto& [image, personnage] : personnages) {
    SCOPED_TRACE(image);
    EXPECT_TRUE(personnage->visible);
    EXPECT_FLOAT_EQ(personnage->alpha, 1);
    EXPECT_NEAR(personnage->position.x, kArrivees.at(image).x, 0.01);
    EXPECT_NEAR(personnage->position.y, kArrivees.at(image).y, 0.01);
    EXPECT_NEAR(personnage->scale.x, 1, 0.01);
    EXPECT_TRUE(personnage->filters.empty()) << "the flash is over";
  }
  EXPECT_EQ(fins, 0) << "it never ends by itself";
}

TEST_F(IntroTest, TheLogoFallsThenBobsTenPixelsWithAPeriodOfTwoPiTimesOneAndAHalfSeconds) {
  auto& intro = creerEtLancer();
  // The logo starts 3600 ms after launch. Checking one frame before and one frame after brackets
  // that start.
  avancer(3600 - kImage);
  EXPECT_FALSE(intro.logo()->visible);
  avancer(2 * kImage);
  EXPECT_TRUE(intro.logo()->visible);
  EXPECT_LT(intro.logo()->position.y, 0) << "it starts above the scene";
  EXPECT_FLOAT_EQ(intro.logo()->position.x, kLogoX);
  // The fall takes 400 ms, so at about 4000 ms the logo rests at its final height, still stretched
  // from the landing.
  avancer(400);
  EXPECT_NEAR(intro.logo()->position.y, kLogoYFinal, 1);
  EXPECT_GT(intro.logo()->scale.x, 1.1F) << "squashed as it lands";

  // The bobbing's period is 2π × 1500 ≈ 9425 ms. Sampling every frame over one period finds its
  // highest and lowest points.
  const double periode = 2 * std::numbers::pi * 1500;
  float haut = intro.logo()->position.y, bas = haut;
  const float depart = haut;
  for (double t = 0; t < periode; t += kImage) {
    avancer(kImage);
    haut = std::min(haut, intro.logo()->position.y);
    bas = std::max(bas, intro.logo()->position.y);
  }
  EXPECT_NEAR(bas, kLogoYFinal + 10, 0.1);
  EXPECT_NEAR(haut, kLogoYFinal - 10, 0.1);
  EXPECT_NEAR(intro.logo()->position.y, depart, 0.2) << "one period later it is back where it was";
  // After one period the landing squash has worn off and the scale is back to 1.
  EXPECT_FLOAT_EQ(intro.logo()->scale.x, 1);
}

TEST_F(IntroTest, EntrancesKeepTheirDelaysAndEachLandingPushesTheCharacterLayer) {
  auto& intro = creerEtLancer();
  const double lancement = platform::nowMs();  // within the frame that loaded the pictures
  const auto personnages = parImage(intro);
  const auto& libellule = *personnages.at("intro_libellule");
  const auto& journaliste = *personnages.at("intro_journaliste");
  const auto& cuisto = *personnages.at("intro_cuisto");

  // Each frame the layer comes a fifth of the way back to rest; a landing adds its push in the same
  // frame, before or after that step, so a push p shows as y = 0.8 × before + p or y = 0.8 × (before + p).
  struct Poussee {
    double temps;
    double avantRetour, apresRetour;  // p under either order
  };
  std::vector<Poussee> poussees;
  std::map<std::string, double> premiereFois;
  const auto noter = [&](const std::string& quoi, bool oui) {
    if (oui && !premiereFois.contains(quoi)) premiereFois[quoi] = platform::nowMs();
  };
  // This holds the previous frame's y. A frame counts as a landing when its y exceeds the return
  // step alone (0.8 × avant) by more than half a pixel.
  float avant = intro.conteneurPerso().position.y;
  while (platform::nowMs() < lancement + 4500) {
    avancer(kImage);
    const float y = intro.conteneurPerso().position.y;
    // Both readings of the push are kept. With avant = 10 and y = 16, y − 0.8 × avant gives 8 and
    // y / 0.8 − avant gives 10.
    if (y > 0.8F * avant + 0.5F) poussees.push_back({platform::nowMs(), y - 0.8 * avant, y / 0.8 - avant});
    avant = y;
    noter("libellule", libellule.visible);
    // The journalist and the cook count as started once they leave the positions they hold while
    // waiting, (1613, 745) and (585, 981).
    noter("journaliste", journaliste.position.x != 1613 || journaliste.position.y != 745);
    noter("cuisto", cuisto.position.x != 585 || cuisto.position.y != 981);
  }

  // The fade-in takes 1500 ms; the warrior lands at once, the botanist, journalist and cook at the
  // end of their 200 ms slides (after 0, 100 and 200 ms of delay), the logo 400 ms after its start at 3600 ms.
  struct Attendu {
    double temps;
    double poussee;
  };
  const Attendu attendus[] = {{1500, 20}, {1700, 8}, {1800, 6}, {1900, 4}, {4000, 20}};
  // Times are only seen frame by frame, and the launch time is read inside the loading frame, so
  // each time may be off by up to two frames.
  constexpr double kTolerance = 2 * kImage;
  // There must be exactly five pushes: a missed landing, or any other frame rising above the
  // threshold, fails here.
  ASSERT_EQ(poussees.size(), std::size(attendus));
  for (std::size_t i = 0; i < poussees.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(poussees[i].temps - lancement, attendus[i].temps, kTolerance);
    const bool uneDesDeux = std::abs(poussees[i].avantRetour - attendus[i].poussee) < 0.05 ||
                            std::abs(poussees[i].apresRetour - attendus[i].poussee) < 0.05;
    EXPECT_TRUE(uneDesDeux) << poussees[i].avantRetour << " or " << poussees[i].apresRetour;
  }
  // The dragonfly appears 500 ms after the fade-in. The journalist and the cook start sliding when
  // their 100 and 200 ms delays run out.
  EXPECT_NEAR(premiereFois.at("libellule") - lancement, 1500 + 500, kTolerance);
  EXPECT_NEAR(premiereFois.at("journaliste") - lancement, 1500 + 100, kTolerance);
  EXPECT_NEAR(premiereFois.at("cuisto") - lancement, 1500 + 200, kTolerance);
}

TEST_F(IntroTest, APressFadesItOutStopsItsSoundAndCallsTheContinuationOnce) {
  auto& intro = creerEtLancer();
  // The press comes 2000 ms in, while the entrances are still under way.
  avancer(2000);
  appuyer(intro);
  EXPECT_EQ(fins, 1);
  // The intro is no longer interactive after the first press. A second press emitted straight onto
  // it still calls the continuation only once.
  EXPECT_FALSE(intro.interactive);
  const auto fondus = audio::RecordingAudio::decisionsOf("fade");
  ASSERT_EQ(fondus.size(), 1u);
  // The third recorded value of the single fade is its duration, 1000 ms.
  EXPECT_DOUBLE_EQ(fondus[0].values.at(2), 1000) << "the intro sound fades out over a second";
  appuyer(intro);
  EXPECT_EQ(fins, 1);
  // The scene is nearly transparent 500 ms after the press and is removed after 1000 ms and one
  // frame.
  avancer(500);
  EXPECT_LT(intro.alpha, 0.1F);
  avancer(500 + kImage);
  EXPECT_EQ(IntroTRK::instance, nullptr);
}

}  // namespace
}  // namespace lks
