// The ambience and the music of the world: an ambience always plays, music follows music after a
// pause, combat music takes over a second after it is asked for, and a map's information restarts it.
#include <algorithm>

#include "game/_lksTrek/LKSTrek.hpp"
#include "platform/audio/native/recording_audio.hpp"
#include "shared/outils/son/MoteurSon.hpp"
#include "tests/game/_monde/monde_fixture.hpp"

namespace lks {
namespace {

using audio::RecordingAudio;

// Names the tests look for: the ambiences, the combat tracks, and the base tracks to which a map
// adds its own.
const std::vector<std::string> kAmbiances{"ambiance/foret2", "ambiance/foret", "ambiance/prairie", "ambiance/vent"};
const std::vector<std::string> kCombat{"musique/lkstrk_combat1", "musique/lkstrk_combat2", "musique/lkstrk_combat3",
                                       "musique/lkstrk_combat4"};
const std::vector<std::string> kBase{"musique/lkstrk_musique2", "musique/lkstrk_musique3"};

bool parmi(const std::vector<std::string>& liste, const std::string& nom) {
  return std::find(liste.begin(), liste.end(), nom) != liste.end();
}

class MusiqueMondeTest : public test::MondeTest {
 protected:
  void SetUp() override {
    MondeTest::SetUp();
    // The music folder is set before any track is prepared.
    MoteurSon::DOSSIER_MUSIQUE = "http://127.0.0.1:8080/lkstrk/sons/";
  }
  // The map's information with no light rectangle and the given extra tracks.
  void infoMonde(const std::vector<std::string>& pistes) {
    auto m = MsgZelk::nv(128, 37);
    // Zeroed fields, then a one-byte count of extra tracks followed by each name.
    m.eFloat(0).eFloat(0).e32(0).e32(0).e32(0).e32(0).e32(0).e16(0).e16(0).e16(0).e16(0);
    m.e8(static_cast<std::uint8_t>(pistes.size()));
    for (const auto& piste : pistes) m.eChaine(piste);
    recevoir(std::move(m));
  }
  // Whole seconds of frames, 100 ms apart.
  void secondes(double n) {
    // n × 10 frames of 100 ms each, so secondes(4.5) runs 45 frames.
    for (int i = 0; i < n * 10; ++i) image(100);
  }
  const Son& musique() const { return *monde->musiqueEnCours; }
  // Volume that the recording backend holds for the sound's playback.
  static double volumeDe(const Son& son) { return RecordingAudio::playback(*son.instance()).volume; }
};

TEST_F(MusiqueMondeTest, AMapStartsItsMusicFiveSecondsLaterFromTheBaseAndItsOwnTracks) {
  ajouter(test::mobile(1, 0, 0), true);
  infoMonde({"musique/propre#0.6"});
  ASSERT_NE(monde->musiqueEnCours, nullptr);
  // The extra track is matched by its name without the part after '#'.
  EXPECT_TRUE(parmi({kBase[0], kBase[1], "musique/propre"}, musique().nom()));
  EXPECT_EQ(musique().canal().id, MoteurSon::CANAL_MUSIQUE);
  EXPECT_FALSE(musique().lectureEnCours()) << "prepared, waiting for its pause";
  // Silent after 4.5 s but playing after 5.5 s: the pause before a map's first track is five
  // seconds.
  secondes(4.5);
  EXPECT_FALSE(musique().lectureEnCours());
  secondes(1);
  EXPECT_TRUE(musique().lectureEnCours());

  // Ended: the next one comes ten seconds later.
  const auto finie = monde->musiqueEnCours;
  RecordingAudio::end(*finie->instance());
  // Within a second of the end a new track is chosen, still silent at 10.5 s and playing by 11.5
  // s.
  secondes(1);
  ASSERT_NE(monde->musiqueEnCours, finie);
  EXPECT_FALSE(musique().lectureEnCours());
  secondes(9.5);
  EXPECT_FALSE(musique().lectureEnCours());
  secondes(1);
  EXPECT_TRUE(musique().lectureEnCours());
}

TEST_F(MusiqueMondeTest, CombatMusicTakesOverAboutASecondLaterAndTheCalmReturns) {
  ajouter(test::mobile(1, 0, 0), true);
  infoMonde({});
  secondes(6);
  const auto calme = monde->musiqueEnCours;
  ASSERT_TRUE(calme->lectureEnCours());

  // Combat on: one fade of the calm track, 1000 ms in its third value, and a combat track waiting
  // about a second before it plays at volume 0.5.
  recevoir("80 7E 01");
  const auto fondus = RecordingAudio::decisionsOf("fade");
  ASSERT_EQ(fondus.size(), 1u);
  EXPECT_EQ(fondus[0].playback, *calme->instance());
  EXPECT_EQ(fondus[0].values.at(2), 1000) << "the calm track fades out over a second";
  EXPECT_TRUE(monde->musiqueCombatEnCours);
  ASSERT_TRUE(parmi(kCombat, musique().nom())) << musique().nom();
  EXPECT_FALSE(musique().lectureEnCours());
  secondes(1.1);  // the second's upkeep after the pause
  EXPECT_TRUE(musique().lectureEnCours());
  EXPECT_NEAR(volumeDe(musique()), 0.5, 1e-9);

  // A combat track that ends is followed by another after only a second.
  RecordingAudio::end(*monde->musiqueEnCours->instance());
  // An ended combat track is followed within 2.1 s, the one-second pause and the upkeep included.
  secondes(2.1);
  EXPECT_TRUE(parmi(kCombat, musique().nom()));
  EXPECT_TRUE(musique().lectureEnCours());

  // Combat off switches back to a base track.
  recevoir("80 7E 00");
  EXPECT_FALSE(monde->musiqueCombatEnCours);
  EXPECT_TRUE(parmi(kBase, musique().nom()));
}

TEST_F(MusiqueMondeTest, AnAmbiencePlaysWhileThereIsALocalPlayerAndAnotherFollowsWhenItEnds) {
  infoMonde({});
  secondes(2);
  // Without a local player no ambience starts and nothing is played.
  EXPECT_EQ(monde->ambianceEnCours, nullptr) << "no local player: no upkeep";
  EXPECT_TRUE(RecordingAudio::decisionsOf("play").empty());

  ajouter(test::mobile(1, 0, 0), true);
  secondes(1);
  ASSERT_NE(monde->ambianceEnCours, nullptr);
  const auto premiere = monde->ambianceEnCours;
  EXPECT_TRUE(parmi(kAmbiances, premiere->nom()));
  EXPECT_EQ(premiere->canal().id, MoteurSon::CANAL_EFFET);
  // Each ambience has its own volume, checked against the one that was picked.
  const std::map<std::string, double> volumes{
      {"ambiance/foret2", 0.5}, {"ambiance/foret", 0.3}, {"ambiance/prairie", 1}, {"ambiance/vent", 1}};
  EXPECT_NEAR(volumeDe(*premiere), volumes.at(premiere->nom()), 1e-9);
  secondes(3);
  EXPECT_EQ(monde->ambianceEnCours, premiere) << "it plays on";

  // An ended ambience is replaced within a second by another that plays.
  RecordingAudio::end(*premiere->instance());
  secondes(1);
  EXPECT_NE(monde->ambianceEnCours, premiere);
  EXPECT_TRUE(monde->ambianceEnCours->lectureEnCours());
}

}  // namespace
}  // namespace lks
