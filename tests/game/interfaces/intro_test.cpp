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

class IntroTest : public SceneCadreeTest {
 protected:
  void SetUp() override {
    EtatTRK::reinitialiser();
    SceneCadreeTest::SetUp();
    ConfigTRK::VERSION = "1.2.1";
    ConfigTRK::DATA_LKSTRK = std::string(kHoteWeb) + "lkstrk/";
    ConfigTRK::RESSOURCE = std::string(kHoteWeb) + "ressources/";
    LKSTrek::LARGEUR = 1280;
    LKSTrek::HAUTEUR = 720;
  }
  void TearDown() override {
    SceneCadreeTest::TearDown();
    EtatTRK::reinitialiser();
  }

  static std::vector<std::string> adresses() {
    std::vector<std::string> liste{ConfigTRK::RESSOURCE + "game_logo.png"};
    for (const char* image : {"fond.jpg", "herbe.png", "guerrier.png", "botaniste.png", "journaliste.png",
                              "cuistot.png", "libellule.png"}) {
      liste.push_back(LKSTrek::recupImageDistance(std::string("interface/intro/") + image));
    }
    return liste;
  }

  IntroTRK& creer() { return racine.addChild(std::make_unique<IntroTRK>([this] { ++fins; })); }
  // Builds the intro with its pictures and lets it start.
  IntroTRK& creerEtLancer() {
    servirImages(adresses());
    auto& intro = creer();
    avancer(kImage);
    EXPECT_EQ(intro.personnages().size(), 5u);
    return intro;
  }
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

  int fins = 0;
};

TEST_F(IntroTest, FitsTheWindowAtConstructionAndOnResize) {
  struct Cas {
    int largeur, hauteur;
    float x, y;
  };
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
    racine.removeChildren();
  }
}

TEST_F(IntroTest, APressBeforeThePicturesEndsItAtOnceAndNoCharacterEverShows) {
  servirImages(adresses());
  auto& intro = creer();
  appuyer(intro);
  EXPECT_EQ(fins, 1) << "the login window is shown at once";
  EXPECT_TRUE(intro.finEnCours());
  appuyer(intro);
  EXPECT_EQ(fins, 1);

  avancer(500);  // the pictures arrive meanwhile
  EXPECT_TRUE(intro.personnages().empty());
  EXPECT_EQ(intro.logo(), nullptr);
  EXPECT_TRUE(sonsJoues().empty());
  avancer(600);
  EXPECT_EQ(IntroTRK::instance, nullptr) << "faded out and removed";
  EXPECT_EQ(racine.childCount(), 0u);
}

TEST_F(IntroTest, CharactersDropInOneAfterAnotherAndLand) {
  auto& intro = creerEtLancer();
  EXPECT_EQ(sonsJoues(), std::vector<std::string>{"intro@0.70"});
  EXPECT_LT(intro.conteneur().alpha, 0.2F) << "it fades in";
  std::map<std::string, PersonnageIntroTRK*> parImage;
  for (auto* personnage : intro.personnages()) parImage[std::string(personnage->description().image)] = personnage;
  auto& guerrier = *parImage.at("intro_guerrier");
  auto& libellule = *parImage.at("intro_libellule");
  auto& cuisto = *parImage.at("intro_cuisto");
  EXPECT_FALSE(guerrier.visible);
  EXPECT_FLOAT_EQ(cuisto.alpha, 0);
  EXPECT_EQ(intro.personnages().front(), &cuisto) << "the cook stands at the back";

  avancer(1500);
  EXPECT_FLOAT_EQ(intro.conteneur().alpha, 1);
  EXPECT_TRUE(guerrier.visible);
  EXPECT_EQ(sonsJoues(), (std::vector<std::string>{"intro@0.70", "epee@0.50"}));
  EXPECT_FALSE(libellule.visible) << "the dragonfly comes half a second later";
  EXPECT_GT(intro.conteneurPerso().position.y, 10) << "the warrior's landing pushes the characters down";
  EXPECT_FALSE(guerrier.filters.empty()) << "flashing";
  avancer(520);
  EXPECT_TRUE(libellule.visible);
  EXPECT_FLOAT_EQ(cuisto.alpha, 1) << "the cook has faded in on his way to his first stop";

  avancer(4000);
  for (auto* personnage : intro.personnages()) {
    SCOPED_TRACE(personnage->description().image);
    EXPECT_TRUE(personnage->visible);
    EXPECT_FLOAT_EQ(personnage->alpha, 1);
    EXPECT_NEAR(personnage->position.x, personnage->description().arrivee.x, 0.01);
    EXPECT_NEAR(personnage->position.y, personnage->description().arrivee.y, 0.01);
    EXPECT_NEAR(personnage->scale.x, 1, 0.01);
    EXPECT_TRUE(personnage->filters.empty()) << "the flash is over";
  }
  EXPECT_EQ(fins, 0) << "it never ends by itself";
}

TEST_F(IntroTest, TheLogoFallsThenBobsTenPixelsWithAPeriodOfTwoPiTimesOneAndAHalfSeconds) {
  auto& intro = creerEtLancer();
  avancer(3600 - kImage);
  EXPECT_FALSE(intro.logo()->visible);
  avancer(2 * kImage);
  EXPECT_TRUE(intro.logo()->visible);
  EXPECT_LT(intro.logo()->position.y, 0) << "it starts above the scene";
  avancer(400);
  EXPECT_NEAR(intro.logo()->position.y, IntroTRK::LOGO_Y, 1);
  EXPECT_GT(intro.logo()->scale.x, 1.1F) << "squashed as it lands";

  const double periode = 2 * std::numbers::pi * IntroTRK::PERIODE_FLOTTEMENT;
  float haut = intro.logo()->position.y, bas = haut;
  const float depart = haut;
  for (double t = 0; t < periode; t += kImage) {
    avancer(kImage);
    haut = std::min(haut, intro.logo()->position.y);
    bas = std::max(bas, intro.logo()->position.y);
  }
  EXPECT_NEAR(bas, IntroTRK::LOGO_Y + 10, 0.1);
  EXPECT_NEAR(haut, IntroTRK::LOGO_Y - 10, 0.1);
  EXPECT_NEAR(intro.logo()->position.y, depart, 0.2) << "one period later it is back where it was";
  EXPECT_FLOAT_EQ(intro.logo()->scale.x, 1);
}

TEST_F(IntroTest, APressFadesItOutStopsItsSoundAndCallsTheContinuationOnce) {
  auto& intro = creerEtLancer();
  avancer(2000);
  appuyer(intro);
  EXPECT_EQ(fins, 1);
  EXPECT_FALSE(intro.interactive);
  const auto fondus = audio::RecordingAudio::decisionsOf("fade");
  ASSERT_EQ(fondus.size(), 1u);
  EXPECT_DOUBLE_EQ(fondus[0].values.at(2), 1000) << "the intro sound fades out over a second";
  appuyer(intro);
  EXPECT_EQ(fins, 1);
  avancer(500);
  EXPECT_LT(intro.alpha, 0.1F);
  avancer(500 + kImage);
  EXPECT_EQ(IntroTRK::instance, nullptr);
}

}  // namespace
}  // namespace lks
