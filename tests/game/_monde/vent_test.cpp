// Swaying vegetation on the virtual clock: the world's pushes live one frame, walkers brush bushes
// with a rustle, the impulse settles; the upkeep reaches only displayed mobiles near the local player.
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "platform/audio/native/recording_audio.hpp"
#include "platform/scene/pixmap.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/scene/texture.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/son/MoteurSon.hpp"
#include "tests/game/_monde/monde_fixture.hpp"
#include "tests/shared/affichage/enregistrement_clip.hpp"

namespace lks::test {
namespace {

using audio::RecordingAudio;

constexpr double kImage = 1000.0 / 60;

class VentTest : public MondeTest {
 protected:
  void SetUp() override {
    MondeTest::SetUp();
    RecordingAudio::reset();
    MoteurSon::reinitialiser();
  }
  // The local player at (x, y), standing still unless it walks at speed 0 (it keeps its place).
  MobileTRK& joueur(float x, float y, bool marche = false, bool versLaDroite = true) {
    recevoir(nouveauMobile(mobile(100, x, y), true, 0));
    MobileTRK& j = *monde->recupMobile(100);
    if (marche) j.deplacementVers(versLaDroite ? 0 : std::numbers::pi);
    return j;
  }
  // A bush whose picture is `hauteur` pixels tall.
  MobileTRK& buisson(std::int32_t id, float x, float y, int hauteur = 60) {
    Mobile m = mobile(id, x, y);
    m.vent = 1;
    MobileTRK& b = ajouter(m);
    b.addChild(std::make_unique<scene::Sprite>(scene::Texture::fromPixmap(scene::Pixmap(20, hauteur))));
    return b;
  }
  static std::vector<std::string> rustles() {
    std::vector<std::string> noms;
    for (const auto& lecture : RecordingAudio::decisionsOf("play")) {
      const std::string url = RecordingAudio::url(lecture.source);
      if (url.find("buisson") != std::string::npos) noms.push_back(url);
    }
    return noms;
  }
};

TEST_F(VentTest, AWalkerBrushingABushBendsItAwayWithOneRustle) {
  struct Cas {
    const char* nom;
    float distance;
    int hauteur;
    bool marche;
    bool versLaDroite;
    double impulsion;
    std::size_t sons;
  };
  const Cas cas[] = {
      // -1 facing right, x (1 - 40² / 6400)
      {"60 px, 40 units, walking right", 40, 60, true, true, -0.75, 1},
      {"walking left", 40, 60, true, false, 0.75, 1},
      {"20 units", 20, 60, true, true, -(1 - 400.0 / 6400), 1},
      {"80 units: out of reach", 80, 60, true, true, 0, 0},
      {"a bush of 100 px or more", 40, 120, true, true, 0, 0},
      {"the player stands still", 40, 60, false, true, 0, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    RecordingAudio::reset();
    MoteurSon::reinitialiser();
    joueur(0, 0, c.marche, c.versLaDroite);
    MobileTRK& b = buisson(1, c.distance, 0, c.hauteur);
    image(kImage);
    // Within the frame the impulse is set, then the mobile's skew moves a fifth of the way to it and
    // the impulse loses 5 %.
    EXPECT_NEAR(b.souffleEnCours, c.impulsion * 0.95, 1e-9);
    EXPECT_NEAR(b.skew.x, c.impulsion * 0.2, 1e-6);
    EXPECT_EQ(rustles().size(), c.sons);
    // Still bending: no second brush and no second rustle on the next frames.
    image(kImage);
    image(kImage);
    EXPECT_NEAR(b.souffleEnCours, c.impulsion * std::pow(0.95, 3), 1e-9);
    EXPECT_EQ(rustles().size(), c.sons);
  }
}

TEST_F(VentTest, AnImpulseSettlesAndStopsBelowAThousandth) {
  joueur(0, 0);
  MobileTRK& b = buisson(1, 50, 0);
  monde->ajouterSouffle(0, 0);  // from the left, 50 units off a radius of 100: -0.75
  image(kImage);
  // 0.75 x 0.95^n falls below 0.001 at n = 130 (0.95^129 x 0.75 = 0.00100 3).
  for (int n = 1; n < 129; ++n) image(kImage);
  EXPECT_NEAR(b.souffleEnCours, -0.75 * std::pow(0.95, 129), 1e-12);
  EXPECT_NE(b.skew.x, 0);
  image(kImage);
  EXPECT_EQ(b.souffleEnCours, 0);
  EXPECT_EQ(b.skew.x, 0);
}

TEST_F(VentTest, APushIsFeltOnceDuringTheNextFrameByTheBushesInItsRadius) {
  struct Cas {
    const char* nom;
    double x, y, rayon, puissance;
    int hauteur;
    double impulsion;
  };
  // The bush stands at (0, 0); the impulse is p x (1 - d² / r²), negated from the left.
  const Cas cas[] = {
      {"from the right", 50, 0, 100, 1, 60, 0.75},
      {"from the left", -50, 0, 100, 1, 60, -0.75},
      {"straight below counts as the right", 0, 60, 100, 1, 60, 1 - 3600.0 / 10000},
      {"on the edge of its radius", 0, 100, 100, 1, 60, 0},
      {"a tall bush (150 px) feels a third", 50, 0, 100, 1, 150, (1.0 / 3) * 0.75},
      {"half strength", 50, 0, 200, 0.5, 60, 0.5 * (1 - 2500.0 / 40000)},
      {"no radius: ignored", 0, 0, 0, 1, 60, 0},
      {"no position: ignored", std::numeric_limits<double>::quiet_NaN(), 0, 100, 1, 60, 0},
      {"an endless radius: ignored", 0, 0, std::numeric_limits<double>::infinity(), 1, 60, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    joueur(2000, 0);
    MobileTRK& b = buisson(1, 0, 0, c.hauteur);
    monde->ajouterSouffle(c.x, c.y, c.rayon, c.puissance);
    EXPECT_TRUE(monde->listeSouffleEnCours().empty()) << "pending until the next frame";
    image(kImage);
    EXPECT_NEAR(b.souffleEnCours, c.impulsion * 0.95, 1e-9);
    EXPECT_TRUE(monde->listeSouffleEnCours().empty()) << "dropped at the end of its frame";
  }
  // The stronger of two pushes wins, either way.
  nouveauMonde();
  joueur(2000, 0);
  MobileTRK& b = buisson(1, 0, 0);
  monde->ajouterSouffle(50, 0);
  monde->ajouterSouffle(-20, 0);
  image(kImage);
  EXPECT_NEAR(b.souffleEnCours, -(1 - 400.0 / 10000) * 0.95, 1e-9);
}

TEST_F(VentTest, HitsBlowsParriesAndFlashesPushTheAir) {
  struct Cas {
    const char* nom;
    const char* message;
    double impulsion;  // on a bush 50 units right of the local player
  };
  const Cas cas[] = {
      {"a hit on the player: 200, 1", "806C 00000064", -(1 - 2500.0 / 40000)},
      {"the player's blow ends: 200, 1", "801C 00000064 01 01 00 00", -(1 - 2500.0 / 40000)},
      {"the player parries: 150, 0.5", "801B 00000064 01 01", -0.5 * (1 - 2500.0 / 22500)},
      {"a flash of radius 300 anywhere: at the player, 0.5", "8023 0100 0100 012C 00FFFFFF 00",
       -0.5 * (1 - 2500.0 / 90000)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    joueur(0, 0);
    MobileTRK& b = buisson(1, 50, 0);
    image(kImage);
    recevoir(c.message);
    image(kImage);
    EXPECT_NEAR(b.souffleEnCours, c.impulsion * 0.95, 1e-6);
  }
  // Another mobile's parry pushes nothing.
  nouveauMonde();
  joueur(0, 0);
  ajouter(mobile(2, 0, 0));
  MobileTRK& b = buisson(1, 50, 0);
  recevoir("801B 00000002 01 01");
  image(kImage);
  EXPECT_EQ(b.souffleEnCours, 0);
}

TEST_F(VentTest, TheUpkeepStepsInnerClipsOnlyForDisplayedMobilesNearThePlayer) {
  struct Cas {
    const char* nom;
    float x;
    bool cache;
    bool anime;
  };
  const Cas cas[] = {
      {"1999 units away", 1999, false, true},
      {"2001 units away", 2001, false, false},
      {"not displayed", 10, true, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    joueur(0, 0);
    MobileTRK& m = ajouter(mobile(1, c.x, 0));
    image(kImage);
    if (c.cache) monde->afficherMobile(m, false);
    auto enregistrement = animationSimple("interne", 6, true);
    enregistrement.sequence(0, 6, {});
    auto donnees = enregistrement.lecture();
    ClipAnim& interne = m.addChild(ClipAnim::lireEnregistrement(donnees));
    interne.boucle(temps);
    m.listeMobileInterne.push_back({&interne, 0, 0, 0});
    m.souffleEnCours = 0.5;
    image(3 * kImage);
    EXPECT_EQ(interne.imageEnCours, c.anime ? 3 : 0);
    EXPECT_EQ(m.souffleEnCours, c.anime ? 0.5 * 0.95 : 0.5);
  }
}

}  // namespace
}  // namespace lks::test
