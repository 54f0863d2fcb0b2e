// Sounds in the world: at a point and of a mobile, quieter with the distance to the local player,
// looping sounds kept in step every half second, the creatures' sound libraries, the ambience and the
// music with its pauses and combat tracks, against the recording audio player on the virtual clock.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/_mobile/BibliothequeSonsTRK.hpp"
#include "platform/audio/native/recording_audio.hpp"
#include "shared/outils/son/MoteurSon.hpp"
#include "tests/game/_monde/monde_fixture.hpp"

namespace lks {
namespace {

using audio::RecordingAudio;

// Hearing reaches 1480 units for a sound at a point (this width plus 200) and 840 for a mobile's
// sound (half of it plus 200).
constexpr double kLargeurVue = 1280;  // the fixture's world

// The gain is the square of the fraction of range left, and 0 at or past the range. For example,
// at 500 of 1480 the fraction left is 0.6622, and its square is about 0.4385.
double attenuation(double distance, double maximum) {
  const double reste = std::max(1 - distance / maximum, 0.0);
  return reste * reste;
}

// The name of the sound a playback plays, from the address it was loaded from.
std::string nomJoue(const RecordingAudio::Decision& lecture) {
  // The address is the folder, then the name, then an extension. The name starts after "sons/",
  // and the last four characters, the extension with its dot, are dropped.
  const std::string url = RecordingAudio::url(lecture.source);
  const auto debut = url.find("sons/") + 5;
  return url.substr(debut, url.size() - debut - 4);
}

struct Joue {
  std::string nom;
  double volume;
};

// Every "play" decision recorded since the last reset, in order, each with the volume its playback
// holds when read.
std::vector<Joue> joues() {
  std::vector<Joue> liste;
  for (const auto& lecture : RecordingAudio::decisionsOf("play")) {
    liste.push_back({nomJoue(lecture), RecordingAudio::playback(lecture.playback).volume});
  }
  return liste;
}

// Exactly these sounds were played, in this order and at these volumes.
void attendreJoues(const std::vector<Joue>& attendus) {
  const auto liste = joues();
  // The count is checked first so the loop's indexing of attendus stays in range.
  ASSERT_EQ(liste.size(), attendus.size());
  for (std::size_t i = 0; i < liste.size(); ++i) {
    EXPECT_EQ(liste[i].nom, attendus[i].nom);
    EXPECT_NEAR(liste[i].volume, attendus[i].volume, 1e-9);
  }
}

class SonsMondeTest : public test::MondeTest {
 protected:
  // The folder contains "sons/", which nomJoue cuts on. Codes 4 and 9 are the only sounds known,
  // so code 77 plays nothing.
  void SetUp() override {
    MondeTest::SetUp();
    MoteurSon::DOSSIER_MUSIQUE = "http://127.0.0.1:8080/lkstrk/sons/";
    LKSTrek::indexSon = {{4, "pas/herbe1"}, {9, "ting"}};
  }
  // Mobile 1 is added as the player's own mobile; distances are measured from it.
  MobileTRK& joueurLocal(float x = 0, float y = 0) { return ajouter(test::mobile(1, x, y), true); }
  // Each case of a table starts from a new world and a silent sound engine, the local player at the origin.
  void casSuivant() {
    // The recording player and the sound engine keep state across cases, so both are cleared
    // before each one.
    nouveauMonde();
    RecordingAudio::reset();
    MoteurSon::reinitialiser();
    joueurLocal();
  }

  // (128, 45) carries the mobile, the sound code and the volume in hundredths, then a point only
  // when position is set. A known mobile's sound is sent without a point.
  static MsgZelk sonMonde(std::int32_t mobile, std::uint16_t code, std::uint8_t volume, float x = 0, float y = 0,
                          bool position = true) {
    auto m = MsgZelk::nv(128, 45);
    m.e32(static_cast<std::uint32_t>(mobile)).e16(code).e8(volume);
    if (position) m.eFloat(x).eFloat(y);
    return m;
  }
  // (128, 102) starts or updates a loop on the mobile and carries no position.
  static MsgZelk sonBoucle(std::int32_t mobile, std::uint16_t code, std::uint8_t volume) {
    auto m = MsgZelk::nv(128, 102);
    m.e32(static_cast<std::uint32_t>(mobile)).e16(code).e8(volume);
    return m;
  }
};

TEST_F(SonsMondeTest, ASoundAtAPointFadesOverTheViewWidthPlus200AndIsDroppedWhenAlmostSilent) {
  struct Cas {
    const char* nom;
    std::uint16_t code;
    std::uint8_t volume;
    float x, y;
    bool joue;
    double gain;  // of the sound's own volume
  };
  // At 1300 away the gain is (180/1480)², about 0.0148, above the 0.01 floor. At 1340 it is
  // (140/1480)², about 0.0089, so that sound is dropped.
  const double portee = kLargeurVue + 200;
  const Cas cas[] = {
      {"500 units away in a 1280-pixel view", 4, 100, 300, 400, true, attenuation(500, portee)},
      {"at half volume, beside the player", 4, 50, 0, 0, true, 1},
      {"1300 away is still above 0.01", 4, 100, 1300, 0, true, attenuation(1300, portee)},
      {"1340 away falls below 0.01", 4, 100, 0, 1340, false, 0},
      {"1480 away is out of hearing", 4, 100, -1480, 0, false, 0},
      {"far beyond", 4, 100, 5000, 0, false, 0},
      {"a code with no sound", 77, 100, 0, 0, false, 0},
  };
  // Checks the helper's own value before the table relies on it.
  EXPECT_NEAR(attenuation(500, portee), 0.4385, 1e-4);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    casSuivant();
    // Mobile 999 is not in the world, so the point in the message places the sound.
    recevoir(sonMonde(999, c.code, c.volume, c.x, c.y));
    const auto liste = joues();
    ASSERT_EQ(liste.size(), c.joue ? 1u : 0u);
    if (!c.joue) continue;
    EXPECT_EQ(liste[0].nom, "pas/herbe1");
    // The volume byte is in hundredths, so 50 plays half of the gain.
    EXPECT_NEAR(liste[0].volume, c.gain * (c.volume / 100.0), 1e-9);
  }
}

// Mobile 7 is in the world but the local player is not. The point sound, the mobile sound and the
// loop are all dropped, and no loop is registered; the console names the dropped sound without
// counting it as an error.
TEST_F(SonsMondeTest, WithoutALocalPlayerNothingIsHeard) {
  ajouter(test::mobile(7, 0, 0));
  recevoir(sonMonde(999, 4, 100, 10, 10));
  recevoir(sonMonde(7, 4, 100, 0, 0, false));
  recevoir(sonBoucle(7, 4, 100));
  EXPECT_TRUE(RecordingAudio::decisionsOf("play").empty());
  EXPECT_TRUE(monde->recupMobile(7)->listeSonEnCours().empty());
  const auto& lignes = platform::ConsoleRecord::lines();
  EXPECT_TRUE(std::any_of(lignes.begin(), lignes.end(), [](const auto& l) { return l.text.find("pas/herbe1") != std::string::npos; }))
      << "the dropped sound is named on the console";
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(SonsMondeTest, AMobileSoundFadesOverHalfTheViewWidthPlus200) {
  struct Cas {
    const char* nom;
    float x;
    double gain;
  };
  // The range is 640 + 200 = 840. At 500 away the gain is (340/840)², about 0.164. At 840 the
  // sound still plays at volume 0, unlike a point sound below the floor, which is not played.
  const double portee = kLargeurVue / 2 + 200;
  const Cas cas[] = {
      {"on the player", 0, 1},
      {"500 away", 500, attenuation(500, portee)},
      {"840 away: silent", 840, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    casSuivant();
    ajouter(test::mobile(7, c.x, 0));
    recevoir(sonMonde(7, 9, 60, 0, 0, false));  // a known mobile: no position follows
    const auto liste = joues();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].nom, "ting");
    EXPECT_NEAR(liste[0].volume, 0.6 * c.gain, 1e-9);
  }
}

TEST_F(SonsMondeTest, ALoopStartsWhenHeardFollowsTheDistanceEveryHalfSecondAndStopsOutOfHearing) {
  // The source starts 1000 away, past 840, so the loop is prepared on the mobile but not played.
  MobileTRK& joueur = joueurLocal();
  MobileTRK& source = ajouter(test::mobile(7, 1000, 0));  // beyond 840: out of hearing
  recevoir(sonBoucle(7, 4, 80));
  ASSERT_EQ(source.listeSonEnCours().size(), 1u);
  const auto son = source.listeSonEnCours()[0].son;
  EXPECT_FALSE(son->lectureEnCours()) << "prepared, not started";
  image(16);
  EXPECT_FALSE(son->lectureEnCours()) << "still out of hearing";

  source.corrigerPosition(420, 0, true);  // halfway: a quarter of the volume
  // Upkeep runs 500 ms after the last one. One ran in the first frame, so 216 ms in is too early
  // and 516 ms is past due.
  image(200);
  EXPECT_FALSE(son->lectureEnCours()) << "the next upkeep is 500 ms after the last";
  image(300);
  ASSERT_TRUE(son->lectureEnCours());
  // 80 hundredths times the quarter gain at 420 of 840 gives 0.2.
  EXPECT_NEAR(RecordingAudio::playback(*son->instance()).volume, 0.8 * 0.25, 1e-9);
  EXPECT_TRUE(RecordingAudio::playback(*son->instance()).loop);

  recevoir(sonBoucle(7, 4, 40));  // the same loop again: only its volume changes
  EXPECT_EQ(source.listeSonEnCours().size(), 1u);
  // With the player moved onto the source the distance is 0, so the new volume of 40 plays whole:
  // 0.4.
  joueur.corrigerPosition(420, 0, true);
  image(500);
  EXPECT_NEAR(RecordingAudio::playback(*son->instance()).volume, 0.4, 1e-9);

  source.corrigerPosition(2000, 0, true);
  image(500);
  EXPECT_FALSE(son->lectureEnCours()) << "stopped while inaudible";
  source.corrigerPosition(420, 0, true);
  image(500);
  EXPECT_TRUE(son->lectureEnCours()) << "and started again in hearing";
  // Across the stop and the restart, only one play decision names this playback, so the restart
  // reuses the playback the first start created.
  const auto lectures = RecordingAudio::decisionsOf("play");
  EXPECT_EQ(std::count_if(lectures.begin(), lectures.end(), [&](const auto& d) { return d.playback == *son->instance(); }), 1)
      << "the same instance resumes";
}

TEST_F(SonsMondeTest, HidingOrRemovingAMobileFadesOutItsSoundsOverASecond) {
  // Runs once hiding the mobile and once removing it, each time on a fresh world.
  for (const bool retire : {false, true}) {
    SCOPED_TRACE(retire ? "removed" : "hidden");
    casSuivant();
    MobileTRK& source = ajouter(test::mobile(7, 100, 0));
    recevoir(sonBoucle(7, 4, 100));
    image(16);
    const auto son = source.listeSonEnCours().at(0).son;
    ASSERT_TRUE(son->lectureEnCours());
    if (retire) recevoir("80 13 00000007");
    else monde->afficherMobile(source, false);
    // Either way, one fade is recorded, to volume 0 over 1000 ms, and a second of virtual clock
    // later the sound has stopped.
    const auto fondus = RecordingAudio::decisionsOf("fade");
    ASSERT_EQ(fondus.size(), 1u);
    EXPECT_EQ(fondus[0].values.at(1), 0);
    EXPECT_EQ(fondus[0].values.at(2), 1000);
    platform::VirtualClock::advance(1000);
    EXPECT_FALSE(son->lectureEnCours());
    // Only a hidden mobile can still be read; a removed one has left the world, so its list is not
    // checked.
    if (!retire) {
      EXPECT_TRUE(source.listeSonEnCours().empty());
    }
  }
}

// The server's news of a creature's fight makes its library speak, through the mobile, so a creature 300
// units away is heard at (1 - 300/840)²; an elemental hit's own sound fades the same way.
TEST_F(SonsMondeTest, FightMessagesPlayTheCreaturesLibraryQuieterWithDistance) {
  struct Cas {
    const char* nom;
    std::uint16_t bibliotheque;
    std::string message;  // the bytes after the mobile's identifier
    std::uint8_t bas;     // the message's code (128, bas)
    double tirage;
    std::vector<Joue> attendus;
  };
  // A creature 300 away gives (540/840)², about 0.413.
  const double g = attenuation(300, kLargeurVue / 2 + 200);
  const Cas cas[] = {
      // (128, 28) u8 hand, i8 code, u8 frame, bool hit
      {"end of an attack", 1, "00 01 00 00", 28, 0, {{"bibli/1/attaque", 0.5 * g}}},
      // (128, 9) bool on the ground
      {"death", 1, "01", 9, 0, {{"bibli/1/mort", 0.5 * g}}},
      // (128, 108): three hits in ten make a sound
      {"a hit heard", 1, "", 108, 0.29, {{"bibli/1/touche", 0.5 * g}}},
      {"a hit unheard", 1, "", 108, 0.3, {}},
      // (128, 14) i32 author (the local player), u8 type 2 (fire), i16 value 10, bool periodic
      {"fire damage", 1, "00000001 02 000A 00", 14, 0, {{"flamme", 0.2 * g}, {"bibli/1/touche", 0.5 * g}}},
      {"fire damage, no library", 0, "00000001 02 000A 00", 14, 0, {{"flamme", 0.2 * g}}},
      {"death, no library", 0, "01", 9, 0, {}},
  };
  // Static so the capture-less lambda can read it. Each row sets it before its message, and the
  // real draw is restored after the loop.
  static double tirage = 0;
  BibliothequeSonsTRK::hasard = [] { return tirage; };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    casSuivant();
    test::Mobile creature = test::mobile(7, 300, 0);
    creature.bibliothequeSon = c.bibliotheque;
    ajouter(creature);
    // Hits are heard on draws below 0.3: 0.29 plays and 0.3 does not.
    tirage = c.tirage;
    char code[16];
    // Two hex digits of the low code byte make "80 XX 00000007 ", 15 characters plus the
    // terminator, which fills the 16-byte buffer.
    std::snprintf(code, sizeof code, "80 %02X 00000007 ", c.bas);
    recevoir(code + c.message);
    attendreJoues(c.attendus);
  }
  BibliothequeSonsTRK::hasard = &hasardTRK;
}

TEST_F(SonsMondeTest, LibrariesPlayTheirTableThroughTheMobile) {
  struct Cas {
    std::uint16_t code;
    void (BibliothequeSonsTRK::*action)();
    double tirage;  // the random draw
    std::vector<Joue> attendus;
  };
  const Cas cas[] = {
      {1, &BibliothequeSonsTRK::sonAttaque, 0, {{"bibli/1/attaque", 0.5}}},
      {1, &BibliothequeSonsTRK::sonMort, 0, {{"bibli/1/mort", 0.5}}},
      {1, &BibliothequeSonsTRK::sonTouche, 0.29, {{"bibli/1/touche", 0.5}}},
      {1, &BibliothequeSonsTRK::sonTouche, 0.3, {}},
      {1, &BibliothequeSonsTRK::raterCoup, 0, {}},
      {2, &BibliothequeSonsTRK::sonMort, 0, {{"bibli/2/mort", 0.5}}},
      {3, &BibliothequeSonsTRK::sonAttaque, 0, {{"bibli/1/attaque", 0.5}}},
      {3, &BibliothequeSonsTRK::sonTouche, 0.1, {{"bibli/3/touche", 0.7}}},
      {4, &BibliothequeSonsTRK::sonAttaque, 0, {{"tranchant4", 0.75}}},
      {4, &BibliothequeSonsTRK::sonMort, 0, {{"bibli/4/mort", 0.75}}},
      {1000, &BibliothequeSonsTRK::sonAttaque, 0.2, {{"coup1", 0.2}, {"bibli/1000/attaque", 0.7}}},
      {1000, &BibliothequeSonsTRK::sonAttaque, 0.7, {{"coup2", 0.2}, {"bibli/1000/attaque", 0.7}}},
      {1000, &BibliothequeSonsTRK::raterCoup, 0.9, {{"coup2", 0.3}}},
      {1000, &BibliothequeSonsTRK::sonMort, 0, {}},
  };
  static double tirage = 0;
  BibliothequeSonsTRK::hasard = [] { return tirage; };
  // Library 3 borrows library 1's attack sound. Library 1000 plays a blow before its own attack,
  // coup1 on a draw of 0.2 and coup2 on 0.7 or 0.9, and it has no death sound.
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "library " << c.code << " draw " << c.tirage);
    casSuivant();
    // Mobile 7 stands on the local player at the origin, so the expected volumes are the
    // libraries' own, with no distance loss.
    MobileTRK& mobile = ajouter(test::mobile(7, 0, 0));
    tirage = c.tirage;
    auto bibliotheque = MoteurBibliothequeSonTRK::recupBibliotheque(c.code, mobile);
    ASSERT_NE(bibliotheque, nullptr);
    ((*bibliotheque).*c.action)();
    attendreJoues(c.attendus);
  }
  // The real draw is restored before the lookups below, which play nothing.
  BibliothequeSonsTRK::hasard = &hasardTRK;
  // Mobile 8 joins the last row's world only as the owner a library lookup needs.
  MobileTRK& mobile = ajouter(test::mobile(8, 0, 0));
  for (const std::uint16_t sans : {0, 5, 999, 1001}) {
    EXPECT_EQ(MoteurBibliothequeSonTRK::recupBibliotheque(sans, mobile), nullptr) << sans;
  }
  // Library 1 names a running loop, while library 2 gives an empty name.
  EXPECT_EQ(MoteurBibliothequeSonTRK::recupBibliotheque(1, mobile)->sonBoucleCourse(), "bibli/1/course");
  EXPECT_EQ(MoteurBibliothequeSonTRK::recupBibliotheque(2, mobile)->sonBoucleCourse(), "");
}

}  // namespace
}  // namespace lks
