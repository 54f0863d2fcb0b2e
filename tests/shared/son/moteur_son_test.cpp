/*
 * Tests MoteurSon and its Son objects against a recording audio backend and a virtual clock. The
 * tests cover limits on repeated effects, channel volumes reaching sounds already playing,
 * settings held until lecture, fades, spatial and distance volume, folder caching, the loading
 * state, and master volume, mute and cut. Each test starts from reset state, with the clock at
 * 5000 ms and a local sound folder.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/native/recording_audio.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/EtatZelk.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

using audio::RecordingAudio;
using platform::VirtualClock;

class MoteurSonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EtatZelk::reinitialiser();
    VirtualClock::reset(5000);
    MoteurSon::DOSSIER_MUSIQUE = "http://127.0.0.1:8080/data/sons/";
  }
  void TearDown() override { EtatZelk::reinitialiser(); }

  // Returns the volume the backend last received for the sound's instance, that is, its effective
  // volume.
  static double volumeOf(const std::shared_ptr<Son>& son) { return RecordingAudio::playback(*son->instance()).volume; }
};

// Plays land every 9 ms from 5000. The first plays at full 0.5, the next nine are damped to 0.5 ×
// 0.3 = 0.15, and the eleventh gets nullptr.
TEST_F(MoteurSonTest, BurstOfElevenDampsNineAndDropsTheLastThenStartsAgain) {
  std::vector<std::shared_ptr<Son>> sons;
  for (int i = 0; i < 11; ++i) {
    sons.push_back(MoteurSon::jouerEffet("bouton1", 0.5));
    VirtualClock::advance(9);
  }
  EXPECT_DOUBLE_EQ(volumeOf(sons[0]), 0.5);
  for (int i = 1; i < 10; ++i) EXPECT_DOUBLE_EQ(volumeOf(sons[i]), 0.5 * 0.3) << "play " << i + 1;
  EXPECT_EQ(sons[10], nullptr);
  EXPECT_EQ(RecordingAudio::decisionsOf("play").size(), 10u);
  EXPECT_EQ(RecordingAudio::decisionsOf("load").size(), 1u) << "each name is loaded once";

  // The loop ended at 5099, so advancing 151 ms puts this play 250 ms after the first, and it is
  // back at full volume.
  VirtualClock::advance(250 - 99);
  auto suivant = MoteurSon::jouerEffet("bouton1", 0.5);
  ASSERT_NE(suivant, nullptr);
  EXPECT_DOUBLE_EQ(volumeOf(suivant), 0.5);
}

// With frequency 0, fifteen plays at the same instant all keep 0.8.
TEST_F(MoteurSonTest, FrequencyZeroNeverDampsOrDrops) {
  for (int i = 0; i < 15; ++i) {
    auto son = MoteurSon::jouerEffet("pas", 0.8, 0);
    ASSERT_NE(son, nullptr);
    EXPECT_DOUBLE_EQ(volumeOf(son), 0.8);
  }
}

TEST_F(MoteurSonTest, MusicAndAmbianceAreNeverLimited) {
  for (int i = 0; i < 12; ++i) {
    ASSERT_NE(MoteurSon::jouerMusique("theme"), nullptr);
    ASSERT_NE(MoteurSon::jouerMusiqueAmbiance("vent"), nullptr);
  }
}

TEST_F(MoteurSonTest, FirstPlayAppliesTheMasterVolumeOnceAndLoadsFromTheSoundFolder) {
  MoteurSon::jouerEffet("bouton1", 0.5);
  MoteurSon::jouerEffet("clic", 0.5);
  const auto masters = RecordingAudio::decisionsOf("master");
  ASSERT_EQ(masters.size(), 1u);
  EXPECT_DOUBLE_EQ(masters[0].values.at(0), 0.7);
  EXPECT_EQ(RecordingAudio::decisionsOf("load").at(0).url, "http://127.0.0.1:8080/data/sons/bouton1.mp3");
}

// The effective volume is the channel volume times the sound's own: 0.5 × 0.8 = 0.4 for the loop.
// The music channel, still at 1, leaves the music at 0.5.
TEST_F(MoteurSonTest, ChannelChangeReachesALoopAlreadyPlaying) {
  auto boucle = MoteurSon::jouerEffet("moteur", 0.8, 0);
  boucle->jouerEnBoucle();
  auto musique = MoteurSon::jouerMusique("theme", 0.5);
  MoteurSon::defVolumeCanal(MoteurSon::CANAL_EFFET, 0.5);
  EXPECT_DOUBLE_EQ(volumeOf(boucle), 0.4);
  EXPECT_DOUBLE_EQ(volumeOf(musique), 0.5) << "other channels are untouched";
  EXPECT_DOUBLE_EQ(*MoteurSon::volumeCanal(MoteurSon::CANAL_EFFET), 0.5);
}

TEST_F(MoteurSonTest, ChannelChangeReachesSoundsTheCallerDropped) {
  // Only the instance handle is kept and the Son is dropped at once, yet the change still reaches
  // it: 0.6 × 0.5 = 0.3.
  const auto instance = *MoteurSon::jouerMusiqueAmbiance("vent", 0.6)->instance();
  MoteurSon::defVolumeCanal(MoteurSon::CANAL_AMBIANCE, 0.5);
  EXPECT_DOUBLE_EQ(RecordingAudio::playback(instance).volume, 0.3);
}

// Channel 7 is not a channel: setting it does nothing, reading it gives an empty result, and
// playing on it returns nullptr.
TEST_F(MoteurSonTest, UnknownChannelIsIgnored) {
  MoteurSon::defVolumeCanal(7, 0.1);
  EXPECT_FALSE(MoteurSon::volumeCanal(7));
  EXPECT_EQ(MoteurSon::jouerSon("x", 7), nullptr);
}

TEST_F(MoteurSonTest, SettingsBeforeTheFirstPlayAreAppliedInOrderAtLecture) {
  // A false fourth argument creates the sound without starting it, so chained settings are held.
  // lecture applies them as play, volume, rate, loop, pan, whatever order they were called in,
  // with pan 2 clamped to 1.
  auto son = MoteurSon::jouerEffet("cloche", 1, 200, false);
  son->jouerEnBoucle().defStereo(2).vitesse(1.5);
  EXPECT_TRUE(RecordingAudio::decisionsOf("play").empty());
  EXPECT_FALSE(son->lectureEnCours());
  EXPECT_EQ(son->volumeEnCours(), 0);

  son->lecture();
  std::vector<std::string> ordre;
  for (const auto& decision : RecordingAudio::decisions()) {
    if (decision.playback == *son->instance()) ordre.push_back(decision.action);
  }
  EXPECT_EQ(ordre, (std::vector<std::string>{"play", "volume", "rate", "loop", "pan"}));
  const auto etat = RecordingAudio::playback(*son->instance());
  EXPECT_TRUE(etat.loop);
  EXPECT_DOUBLE_EQ(etat.pan, 1) << "2 is clamped to fully right";
  EXPECT_DOUBLE_EQ(etat.rate, 1.5);

  son->stop();
  RecordingAudio::clearDecisions();
  // After stop, lecture(2.5) sends only resume, seek and volume; loop, rate and pan are not sent
  // again.
  son->lecture(2.5);
  ordre.clear();
  for (const auto& decision : RecordingAudio::decisions()) ordre.push_back(decision.action);
  EXPECT_EQ(ordre, (std::vector<std::string>{"resume", "seek", "volume"})) << "kept settings are applied once";
}

TEST_F(MoteurSonTest, StopWithFadeFallsToZeroThenStops) {
  MoteurSon::defVolumeCanal(MoteurSon::CANAL_MUSIQUE, 0.75);
  // The fade from 0.6 over 1000 ms gives 0.3 at 500 ms, then 0 and a stop at 1000 ms, stamped 5000
  // + 1000 = 6000.
  auto son = MoteurSon::jouerMusique("theme", 0.8);  // effective 0.6
  son->stop(1000);
  VirtualClock::advance(500);
  EXPECT_NEAR(son->volumeEnCours(), 0.3, 1e-9);
  EXPECT_TRUE(son->lectureEnCours());
  VirtualClock::advance(500);
  EXPECT_NEAR(son->volumeEnCours(), 0, 1e-9);
  EXPECT_FALSE(son->lectureEnCours());
  const auto fades = RecordingAudio::decisionsOf("fade");
  ASSERT_EQ(fades.size(), 1u);
  ASSERT_EQ(fades[0].values.size(), 3u);
  EXPECT_NEAR(fades[0].values[0], 0.6, 1e-12);
  EXPECT_EQ(fades[0].values[1], 0);
  EXPECT_EQ(fades[0].values[2], 1000);
  EXPECT_EQ(RecordingAudio::decisionsOf("stop").at(0).timeMs, 6000);
}

TEST_F(MoteurSonTest, StopAndFadesBeforeLectureAreRefused) {
  auto son = MoteurSon::jouerEffet("cloche", 1, 200, false);
  EXPECT_EQ(son->stop(), nullptr);
  // The unary + turns each captureless lambda into a function pointer, so the braced list has a
  // single element type.
  for (auto fondu : {+[](Son& s) { s.fondu(0, 1); }, +[](Son& s) { s.fonduDepart(); }, +[](Son& s) { s.fonduFin(); }}) {
    try {
      fondu(*son);
      ADD_FAILURE() << "a fade before lecture must fail";
    } catch (const ErreurZelk& erreur) {
      EXPECT_STREQ(erreur.what(), "Impossible de définir le fondu d'un son avant le début de sa lecture.");
    }
  }
  EXPECT_TRUE(RecordingAudio::decisionsOf("fade").empty());
}

TEST_F(MoteurSonTest, FadesStartFromAndEndAtTheEffectiveVolume) {
  auto son = MoteurSon::jouerMusique("theme", 0.5);
  // fonduDepart rises from 0 to the effective 0.5, and fonduFin falls from there to 0, each over
  // its duration in ms.
  son->fonduDepart(400);
  son->fonduFin(200);
  const auto fades = RecordingAudio::decisionsOf("fade");
  ASSERT_EQ(fades.size(), 2u);
  EXPECT_EQ(fades[0].values, (std::vector<double>{0, 0.5, 400}));
  EXPECT_EQ(fades[1].values, (std::vector<double>{0.5, 0, 200}));
  EXPECT_EQ(son->volume(), 0) << "fading out sets the sound's own volume to 0";
}

TEST_F(MoteurSonTest, SpatialVolumeMultipliesTheEffectiveVolume) {
  MoteurSon::defVolumeCanal(MoteurSon::CANAL_EFFET, 0.5);
  auto son = MoteurSon::jouerEffet("pas", 0.8, 0);
  // Spatial volume is a third factor: 0.5 × 0.8 × 0.25 = 0.1. It is kept when the sound's own
  // volume changes: 0.5 × 1 × 0.25 = 0.125.
  son->defVolumeSpatial(0.25);
  EXPECT_DOUBLE_EQ(volumeOf(son), 0.5 * 0.8 * 0.25);
  son->defVolume(1);
  EXPECT_DOUBLE_EQ(volumeOf(son), 0.5 * 0.25);
}

TEST_F(MoteurSonTest, PreparedFolderWinsOverTheSoundFolder) {
  // The first folder registered for a name wins; the second is ignored, and the sound loads once
  // from folder + name + ".mp3".
  MoteurSon::preparerCache("sounds/intro", "http://127.0.0.1:8080/ressources/");
  MoteurSon::preparerCache("sounds/intro", "http://127.0.0.1:8080/ailleurs/");
  MoteurSon::jouerMusique("sounds/intro");
  const auto loads = RecordingAudio::decisionsOf("load");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].url, "http://127.0.0.1:8080/ressources/sounds/intro.mp3");
}

TEST_F(MoteurSonTest, SoundStillLoadingCountsAsPlaying) {
  // While loading is held, an end event does not make the sound count as stopped. lectureEnCours
  // turns false only after loading finishes.
  RecordingAudio::holdLoading(true);
  auto son = MoteurSon::jouerMusique("theme");
  RecordingAudio::end(*son->instance());
  EXPECT_TRUE(son->lectureEnCours());
  RecordingAudio::finishLoading(1, false);
  EXPECT_FALSE(son->lectureEnCours());
}

TEST_F(MoteurSonTest, MasterVolumeMuteAndCutEverything) {
  MoteurSon::defVolumeGlobal(0.4);
  EXPECT_DOUBLE_EQ(MoteurSon::volume(), 0.4);
  EXPECT_DOUBLE_EQ(RecordingAudio::masterVolume(), 0.4);
  MoteurSon::sourdine();
  EXPECT_TRUE(MoteurSon::estEnSourdine());
  MoteurSon::sourdine(false);
  EXPECT_FALSE(MoteurSon::estEnSourdine());

  MoteurSon::jouerMusique("theme");
  // Cutting removes every source from the backend, so the next play of the same name loads it
  // again.
  MoteurSon::couperTousLesSons();
  EXPECT_EQ(RecordingAudio::sourceCount(), 0u);
  MoteurSon::jouerMusique("theme");
  EXPECT_EQ(RecordingAudio::decisionsOf("load").size(), 2u) << "a cut sound is loaded again";
}

TEST_F(MoteurSonTest, DistanceAttenuation) {
  struct Cas {
    double volume, distance, max, attendu;
  };
  // The expected values fit volume × (1 − distance / max)², with distance capped at max: 1 × 0.5²
  // = 0.25 at 500, and 0 at or beyond 1000.
  for (const Cas& c : {Cas{1, 500, 1000, 0.25}, Cas{0.8, 0, 1000, 0.8}, Cas{1, 1000, 1000, 0}, Cas{1, 2500, 1000, 0}}) {
    EXPECT_DOUBLE_EQ(MoteurSon::attenuerSonDistant(c.volume, c.distance, c.max), c.attendu) << c.distance;
  }
}

TEST_F(MoteurSonTest, ChannelByName) {
  // Names match in any letter case, and only in the singular: "effets" and the empty string give
  // no channel.
  EXPECT_EQ(MoteurSon::canalParChaine("musique"), MoteurSon::CANAL_MUSIQUE);
  EXPECT_EQ(MoteurSon::canalParChaine("Ambiance"), MoteurSon::CANAL_AMBIANCE);
  EXPECT_EQ(MoteurSon::canalParChaine("EFFET"), MoteurSon::CANAL_EFFET);
  EXPECT_FALSE(MoteurSon::canalParChaine("effets"));
  EXPECT_FALSE(MoteurSon::canalParChaine(""));
}

}  // namespace
}  // namespace lks
