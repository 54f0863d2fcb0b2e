// The experience bar on the virtual clock: the fill and the number over a level's end, the level-up
// sound, closing by itself or by a click, a new gain during the fade, and gains it cannot draw.
#include "game/interfaces/BarreXPTRK.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/audio/native/recording_audio.hpp"
#include "platform/scene/text.hpp"
#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

using platform::VirtualClock;

class BarreXPTest : public test::FenetreJeuTest {
 protected:
  void SetUp() override {
    FenetreJeuTest::SetUp();
    audio::RecordingAudio::reset();
  }
  // (128, 122): i32 gain, i32 experience before, i32 full level, u16 level before, u16 level after.
  void gain(std::int32_t gain, std::int32_t avant, std::int32_t plein, int niveauAvant, int niveauApres) {
    char texte[64];
    std::snprintf(texte, sizeof texte, "807A %08X %08X %08X %04X %04X", static_cast<unsigned>(gain),
                  static_cast<unsigned>(avant), static_cast<unsigned>(plein), niveauAvant, niveauApres);
    recevoir(std::string(texte));
  }
  static int lectures(const std::string& son) {
    int n = 0;
    for (const auto& lecture : audio::RecordingAudio::decisionsOf("play")) {
      if (audio::RecordingAudio::url(lecture.source).ends_with("/" + son + ".mp3")) ++n;
    }
    return n;
  }
  static BarreXPTRK& barre() { return *BarreXPTRK::instance(); }
  static void finirRemplissage() { VirtualClock::advance(BarreXPTRK::DUREE_REMPLISSAGE_MS + 20); }
};

TEST_F(BarreXPTest, TheBarFillsFromBeforeToAfterWithTheNumberAndFillTakenModuloAFullLevel) {
  const struct {
    std::int32_t gain, avant, plein;
    int niveauAvant, niveauApres;
    const char* nombre;   // at the end: (ceil(value) mod full) / full
    double remplissage;   // (value mod full) / full
    const char* niveau;   // the level shown at the end
    int sonsNiveau;       // level-up sounds
  } cas[] = {
      {50, 180, 200, 2, 3, "30 / 200", 30.0 / 200, "3", 1},
      {50, 100, 200, 2, 2, "150 / 200", 150.0 / 200, "2", 0},
      {50, 50, 200, 1, 1, "100 / 200", 100.0 / 200, "1", 0},
      {450, 180, 200, 2, 5, "30 / 200", 30.0 / 200, "5", 1},  // several levels: one sound, the last level
      {0, 0, 3, 1, 1, "0 / 3", 0, "1", 0},
      {-30, 40, 200, 4, 4, "10 / 200", 10.0 / 200, "4", 0},   // a loss
      {-30, 10, 200, 4, 4, "180 / 200", 180.0 / 200, "4", 0},  // a loss below the level's start wraps
  };
  for (const auto& c : cas) {
    BarreXPTRK::detruire();
    const int xp = lectures("xp"), niveausup = lectures("niveausup");
    gain(c.gain, c.avant, c.plein, c.niveauAvant, c.niveauApres);
    ASSERT_NE(BarreXPTRK::instance(), nullptr);
    EXPECT_EQ(barre().texteNiveau().text(), std::to_string(c.niveauAvant));
    EXPECT_EQ(lectures("xp") - xp, 1);
    finirRemplissage();
    EXPECT_EQ(barre().texteNombre().text(), c.nombre) << c.gain << " from " << c.avant;
    EXPECT_NEAR(barre().remplissage(), c.remplissage, 1e-6) << c.gain << " from " << c.avant;
    EXPECT_NEAR(barre().halo().position.x, c.remplissage * BarreXPTRK::LARGEUR_BARRE, 1e-3);
    EXPECT_EQ(barre().texteNiveau().text(), c.niveau);
    EXPECT_EQ(lectures("niveausup") - niveausup, c.sonsNiveau);
  }
}

TEST_F(BarreXPTest, TheLevelChangesAtTheMomentTheFillPassesAFullLevel) {
  gain(100, 150, 200, 7, 8);
  // With easeOutQuad, value = 150 + 100 × p with p = 1 - (1 - t)²: it reaches 200 at p = 0.5,
  // that is at t = 1 - √0.5 of the 2000 ms.
  const double passage = (1 - std::sqrt(0.5)) * BarreXPTRK::DUREE_REMPLISSAGE_MS;
  VirtualClock::advance(passage - 40);
  EXPECT_EQ(barre().texteNiveau().text(), "7");
  EXPECT_EQ(lectures("niveausup"), 0);
  VirtualClock::advance(80);
  EXPECT_EQ(barre().texteNiveau().text(), "8");
  EXPECT_EQ(lectures("niveausup"), 1);
}

TEST_F(BarreXPTest, TheBarClosesByItselfOrOnAClickAndANewGainDuringTheFadeStartsAgain) {
  gain(10, 0, 100, 1, 1);
  VirtualClock::advance(BarreXPTRK::DELAI_FERMETURE_MS - 10);
  EXPECT_TRUE(barre().estAffichee());
  EXPECT_FALSE(barre().estEnFermeture());
  VirtualClock::advance(20);
  EXPECT_TRUE(barre().estEnFermeture());
  VirtualClock::advance(BarreXPTRK::DUREE_DISPARITION_MS / 2);

  // A new gain while fading out: shown again from the start, and a full new delay before closing.
  gain(10, 10, 100, 1, 1);
  EXPECT_FALSE(barre().estEnFermeture());
  EXPECT_EQ(barre().texteNombre().text(), "10 / 100");  // from the new gain's start
  VirtualClock::advance(BarreXPTRK::DUREE_DISPARITION_MS);
  EXPECT_TRUE(barre().estAffichee());
  EXPECT_NEAR(barre().racine().alpha, 1, 1e-6);
  finirRemplissage();
  EXPECT_EQ(barre().texteNombre().text(), "20 / 100");

  // A click closes it; a second click while it fades changes nothing.
  barre().racine().click.emit({});
  EXPECT_TRUE(barre().estEnFermeture());
  barre().racine().click.emit({});
  VirtualClock::advance(BarreXPTRK::DUREE_DISPARITION_MS + 20);
  EXPECT_FALSE(barre().estAffichee());
}

TEST_F(BarreXPTest, AGainOverAFullLevelOfZeroOrACutMessageIsLeftOut) {
  gain(10, 0, 0, 1, 1);
  gain(10, 0, -5, 1, 1);
  recevoir("807A 0000000A 00000000 00000064 0001");  // no level after
  EXPECT_EQ(BarreXPTRK::instance(), nullptr);
  EXPECT_EQ(erreursConsole().size(), 3u);
}

}  // namespace
}  // namespace lks
