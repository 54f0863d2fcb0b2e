// The quest panel on the virtual clock: objectives shown one change per 500 ms and never under the
// loading screen, rows sliding in and out, ticks, resets, the guiding arrows by distance, and records
// it ignores or reads in part.
#include "game/interfaces/quetes/InterfaceQueteTRK.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <memory>
#include <string>
#include <vector>

#include "game/_monde/MondeTRK.hpp"
#include "game/gameplay/InterfaceCompetenceTRK.hpp"
#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "platform/audio/native/recording_audio.hpp"
#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

using platform::VirtualClock;

class QuetesTest : public test::FenetreJeuTest {
 protected:
  void SetUp() override {
    FenetreJeuTest::SetUp();
    InterfaceChargementTRK::fermer();  // the login's loading screen
    audio::RecordingAudio::reset();
    LKSTrek::LARGEUR = 1920;
    LKSTrek::HAUTEUR = 1080;
    LKSTrek::DEMI_LARGEUR = 960;
    LKSTrek::DEMI_HAUTEUR = 540;
  }
  static std::string i32(std::int32_t v) {
    char texte[16];
    std::snprintf(texte, sizeof texte, "%08X", static_cast<unsigned>(v));
    return texte;
  }
  static std::string f32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    char texte[16];
    std::snprintf(texte, sizeof texte, "%08X", bits);
    return texte;
  }
  // (128, 113): i32 id, str text code, u8 interface target, bool positioned, [f32 x, f32 y], i32 mobile.
  void nouvel(std::int32_t id, const std::string& code, int cible = 0) {
    recevoir("8071" + i32(id) + chaine(code) + (cible ? "01" : "00") + "00" + i32(0));
  }
  void nouvelEn(std::int32_t id, const std::string& code, float x, float y) {
    recevoir("8071" + i32(id) + chaine(code) + "00 01" + f32(x) + f32(y) + i32(0));
  }
  static InterfaceQueteTRK& panneau() { return *InterfaceQueteTRK::instance; }
  static std::vector<std::string> textes() {
    std::vector<std::string> liste;
    for (const auto* objectif : panneau().lignes()) liste.push_back(objectif->donnees().codeTexte);
    return liste;
  }
  // One frame of the client core at the clock's time.
  static void image(double delta = 1) { panneau().boucle(platform::nowMs(), delta); }
  static void avancer(double ms) {
    VirtualClock::advance(ms);
    image();
  }
  static int lectures(const std::string& son) {
    int n = 0;
    for (const auto& lecture : audio::RecordingAudio::decisionsOf("play")) {
      if (audio::RecordingAudio::url(lecture.source).ends_with("/" + son + ".mp3")) ++n;
    }
    return n;
  }
};

TEST_F(QuetesTest, ThreeObjectivesInABurstAppear500msApartEachWithItsSoundAndNotification) {
  nouvel(1, "quete.a");
  nouvel(2, "quete.b");
  nouvel(3, "quete.c");
  ASSERT_TRUE(InterfaceQueteTRK::estAfficher());
  EXPECT_EQ(panneau().indexObjectif().size(), 3u) << "indexed at once";
  EXPECT_TRUE(textes().empty()) << "shown only by the panel's step";
  const struct {
    double instant;
    std::vector<std::string> textes;  // top first
    int sons;
  } etapes[] = {
      {0, {"quete.a"}, 0},
      {499, {"quete.a"}, 0},
      {500, {"quete.b", "quete.a"}, 0},
      {1000, {"quete.c", "quete.b", "quete.a"}, 0},
      {1500, {"quete.c", "quete.b", "quete.a"}, 1},  // the first has slid in
      {2500, {"quete.c", "quete.b", "quete.a"}, 3},
  };
  double maintenant = 0;
  for (const auto& e : etapes) {
    avancer(e.instant - maintenant);
    maintenant = e.instant;
    EXPECT_EQ(textes(), e.textes) << e.instant;
    EXPECT_EQ(lectures("objectif"), e.sons) << e.instant;
  }
  // Each slid in with its notification, which the client registers with the server (144, 35), each
  // closing the one before (144, 34).
  const std::vector<std::string> attendus{
      compact("9023 0001" + chaine("$quete.a")), "90220001", compact("9023 0002" + chaine("$quete.b")), "90220002",
      compact("9023 0003" + chaine("$quete.c"))};
  EXPECT_EQ(envois(), attendus);
}

TEST_F(QuetesTest, ARowSlidesInByItsRightMarginInWholePercents) {
  nouvel(1, "quete.a");
  image();
  const auto marge = [] { return panneau().lignes().at(0)->ligne().elementHTML.style("margin-right"); };
  EXPECT_EQ(marge(), "-120%");
  avancer(150);  // a tenth of the slide: easeOutExpo gives 1 - 4^-1 = 0.75 of the way
  EXPECT_EQ(marge(), "-30%");
  avancer(1350);
  EXPECT_EQ(marge(), "0%");
}

TEST_F(QuetesTest, NothingIsShownUnderTheLoadingScreen) {
  InterfaceChargementTRK::afficher();
  nouvel(1, "quete.a");
  avancer(1000);
  EXPECT_TRUE(textes().empty());
  EXPECT_EQ(panneau().changementsEnAttente(), 1u);
  InterfaceChargementTRK::fermer();
  image();
  EXPECT_EQ(textes(), std::vector<std::string>{"quete.a"});
}

TEST_F(QuetesTest, ValidatingTicksTheRowAndRemovingSlidesItOutWhileUnknownIdsChangeNothing) {
  nouvel(1, "quete.a");
  image();
  recevoir("8073" + i32(1));  // (128, 115) validate
  recevoir("8073" + i32(9));
  recevoir("8072" + i32(9));  // (128, 114) remove
  EXPECT_EQ(panneau().changementsEnAttente(), 1u) << "unknown ids are not queued";
  avancer(500);
  Objectif& objectif = *panneau().lignes().at(0);
  EXPECT_TRUE(objectif.coche().estCoche);
  EXPECT_EQ(lectures("objectif2"), 1);
  EXPECT_EQ(objectif.texte().elementHTML.style("padding-right"), "2.000000em");
  avancer(500);
  EXPECT_EQ(objectif.texte().elementHTML.style("padding-right"), "0.000000em");

  recevoir("8072" + i32(1));
  EXPECT_TRUE(panneau().indexObjectif().empty());
  avancer(500);
  ASSERT_EQ(panneau().lignes().size(), 1u) << "sliding out";
  avancer(1500);
  EXPECT_TRUE(panneau().lignes().empty());
}

TEST_F(QuetesTest, AnIdAddedAgainReplacesItsRow) {
  nouvel(1, "quete.a");
  image();
  nouvel(1, "quete.a2");
  avancer(500);
  EXPECT_EQ(textes(), std::vector<std::string>{"quete.a2"});
  EXPECT_EQ(panneau().indexObjectif().size(), 1u);
}

TEST_F(QuetesTest, AResetWhileChangesAreQueuedEmptiesThePanelButKeepsItsFrame) {
  InterfaceCompetenceTRK barre;
  nouvel(1, "quete.a", 1);  // points at the skill bar
  image();
  ASSERT_NE(panneau().clipFlecheInterface(), nullptr);
  EXPECT_FLOAT_EQ(panneau().clipFlecheInterface()->position.x, -68);
  EXPECT_FLOAT_EQ(panneau().clipFlecheInterface()->position.y, 50);
  nouvel(2, "quete.b");
  nouvel(3, "quete.c");
  recevoir("807D");  // (128, 125)
  EXPECT_EQ(panneau().changementsEnAttente(), 0u);
  EXPECT_TRUE(panneau().indexObjectif().empty());
  EXPECT_TRUE(textes().empty());
  EXPECT_EQ(panneau().clipFlecheInterface(), nullptr);
  EXPECT_EQ(barre.childCount(), 0u);
  EXPECT_EQ(panneau().panneau().elementHTML.children().size(), 1u) << "the frame stays";
  avancer(2000);
  EXPECT_TRUE(textes().empty());
}

TEST_F(QuetesTest, AResetBeforeAnyObjectiveDoesNothing) {
  recevoir("807D");
  EXPECT_EQ(InterfaceQueteTRK::instance, nullptr);
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(QuetesTest, TheArrowIsOnTheGroundNearTheTargetAndAtTheScreensEdgeFarFromIt) {
  MondeTRK monde(1920, 1080);
  MobileTRK joueur;
  MobileTRK::joueurPrincipal = &joueur;
  const struct {
    float x, y;
    InterfaceQueteTRK::ModeFleche mode;
  } cas[] = {
      {1000, 0, InterfaceQueteTRK::FLECHE_ECRAN},  // beyond 540 on a 1920 × 1080 screen
      {500, 0, InterfaceQueteTRK::FLECHE_APLAT},
      {0, -600, InterfaceQueteTRK::FLECHE_ECRAN},
  };
  std::int32_t id = 1;
  for (const auto& c : cas) {
    recevoir("807D");
    nouvelEn(id, "quete.lieu", c.x, c.y);
    avancer(500);
    EXPECT_EQ(panneau().marqueurObjectif()->donnees().identifiant, id);
    EXPECT_DOUBLE_EQ(panneau().limiteFlecheAplat(), 540.0 * 540.0);
    EXPECT_EQ(panneau().modeFleche(), c.mode) << c.x << ", " << c.y;
    EXPECT_EQ(panneau().flecheEcran() != nullptr, c.mode == InterfaceQueteTRK::FLECHE_ECRAN);
    EXPECT_EQ(panneau().flecheAplat() != nullptr, c.mode == InterfaceQueteTRK::FLECHE_APLAT);
    ++id;
  }
  // The screen arrow, straight up from the player, heads for the top edge: at 1101.4 from the
  // centre, kept on the screen at y = 0, a tenth of the gap per frame, turned up.
  auto& fleche = *panneau().flecheEcran();
  EXPECT_FLOAT_EQ(fleche.position.y, 540 - 0.1f * 540);
  EXPECT_FLOAT_EQ(fleche.rotation, static_cast<float>(-std::numbers::pi / 2));
  MobileTRK::joueurPrincipal = nullptr;
}

TEST_F(QuetesTest, APositionThatIsNotANumberIsLeftOutAndTheObjectiveStillShown) {
  recevoir("8071" + i32(1) + chaine("quete.a") + "00 01 7FC00000 00000000" + i32(0));
  EXPECT_FALSE(erreursConsole().empty());
  avancer(0);
  EXPECT_EQ(textes(), std::vector<std::string>{"quete.a"});
  EXPECT_EQ(panneau().marqueurObjectif(), nullptr);
  recevoir("8071" + i32(2) + chaine("quete.b"));  // cut short: dropped whole
  EXPECT_EQ(panneau().indexObjectif().size(), 1u);
}

}  // namespace
}  // namespace lks
