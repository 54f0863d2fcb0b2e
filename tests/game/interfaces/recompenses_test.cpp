// The reward burst on the virtual clock: where the rewards go on the strip, their falls 250 ms apart,
// the strip clicked away only after the last has landed, each kind's picture, and bursts it leaves out
// whole.
#include "game/interfaces/recompenses/InterfaceRecompense.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interfaces/recompenses/ConteneurAnime.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/scene/text.hpp"
#include "platform/scene/texture_cache.hpp"
#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"
#include "tests/shared/interface/images_servies.hpp"

namespace lks {
namespace {

using platform::VirtualClock;

class RecompensesTest : public test::FenetreJeuTest {
 protected:
  void SetUp() override {
    FenetreJeuTest::SetUp();
    LKSTrek::LARGEUR = 1920;
    LKSTrek::HAUTEUR = 1080;
    LKSTrek::DEMI_LARGEUR = 960;
    LKSTrek::DEMI_HAUTEUR = 540;
  }
  static InterfaceRecompense& burst() { return *InterfaceRecompense::instance(); }
};

// (128, 94): u8 count, then per reward u8 kind and its data: 4 title u16, 5 job u8, 6 special u8.
constexpr const char* kTroisRecompenses = "805E 03  04 000C  06 02  05 03";

TEST_F(RecompensesTest, ThreeRewardsOnAWideScreenFall250msApartAndOnlyTheLastLandingMakesTheStripClickable) {
  recevoir(kTroisRecompenses);
  auto& b = burst();
  // unit = min(200, (1920 - 200 - 500) / 3) = 200; the strip is 500 + 3 × 200 = 1100 wide, centred.
  EXPECT_DOUBLE_EQ(b.unite(), 200);
  EXPECT_FLOAT_EQ(b.bande().position.x, 960 - 1100 / 2.0f);
  EXPECT_FLOAT_EQ(b.zoneEffet().width(), 1600);
  ASSERT_EQ(b.conteneurs().size(), 3u);
  const float x[] = {350, 550, 750};  // 250 + 200 × (i + 0.5)
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(b.conteneurs()[i]->position.x, x[i]);
    EXPECT_FLOAT_EQ(b.conteneurs()[i]->position.y, -540 - 100);
  }
  const struct {
    double instant;  // ms since the message
    std::vector<bool> visibles, arrives;
    bool cliquable;
  } etapes[] = {
      {10, {true, false, false}, {false, false, false}, false},
      {260, {true, true, false}, {false, false, false}, false},
      {1020, {true, true, true}, {true, false, false}, false},
      {1490, {true, true, true}, {true, true, false}, false},
      {1520, {true, true, true}, {true, true, true}, true},
  };
  double maintenant = 0;
  for (const auto& e : etapes) {
    VirtualClock::advance(e.instant - maintenant);
    maintenant = e.instant;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(b.conteneurs()[i]->visible, e.visibles[i]) << e.instant << " ms, reward " << i;
      EXPECT_EQ(b.conteneurs()[i]->estArrive(), e.arrives[i]) << e.instant << " ms, reward " << i;
    }
    EXPECT_EQ(b.estCliquable(), e.cliquable) << e.instant << " ms";
  }
  EXPECT_FLOAT_EQ(b.conteneurs()[2]->position.y, 100);
  // A landed reward flashes from 5 times as bright back to normal.
  EXPECT_GT(b.conteneurs()[2]->luminosite(), 4);
  VirtualClock::advance(ConteneurAnime::DUREE_ECLAT_MS + 20);
  EXPECT_DOUBLE_EQ(b.conteneurs()[2]->luminosite(), 1);

  b.bande().click.emit({});
  VirtualClock::runDue();
  EXPECT_EQ(InterfaceRecompense::instance(), nullptr);
}

TEST_F(RecompensesTest, EachKindDrawsItsPicture) {
  recevoir(kTroisRecompenses);
  auto& b = burst();
  // The title: its translation, wrapped at 250 px with long words broken.
  const auto& titre = static_cast<const scene::Text&>(b.conteneurs()[0]->childAt(0).childAt(0));
  EXPECT_EQ(titre.text(), "$titre.12");
  EXPECT_TRUE(titre.style().wordWrap);
  EXPECT_FLOAT_EQ(titre.style().wordWrapWidth, 250);
  EXPECT_TRUE(titre.style().breakWords);
  // The job: the preview, "new job" above it and the job's name below, in their colours.
  const auto& metier = b.conteneurs()[2]->childAt(0);
  ASSERT_EQ(metier.childCount(), 3u);
  const auto& nouveau = static_cast<const scene::Text&>(metier.childAt(1));
  const auto& nom = static_cast<const scene::Text&>(metier.childAt(2));
  EXPECT_EQ(nouveau.text(), "$metier.nouveau");
  EXPECT_FLOAT_EQ(nouveau.position.y, -89);
  EXPECT_EQ(nouveau.style().fill, 0xEBDDC3u);
  EXPECT_EQ(nom.text(), "$metier.nom.3");
  EXPECT_FLOAT_EQ(nom.position.y, 87);
  EXPECT_EQ(nom.style().fill, 0xFF9000u);

  // A pet: u8 pet code, then its clip record (here a picture clip: FFFF, kind 73, its name, no anchor),
  // drawn at three quarters of its size.
  recevoir("805E 01  02 05 FFFF49" + chaine("familier.png") + "00");
  const auto& familier = InterfaceRecompense::instance()->conteneurs().at(0)->childAt(0);
  ASSERT_EQ(familier.childCount(), 1u);
  EXPECT_FLOAT_EQ(familier.childAt(0).scale.x, 0.75f);
  EXPECT_FLOAT_EQ(familier.childAt(0).scale.y, 0.75f);
}

// An item (kind 1): u16 code 7; appearance 9 of one piece "p" of library 8 anchored at (1, 2); no
// secondary appearance; a weapon of kind 3. A title before it and a special reward after it.
constexpr const char* kObjetEntreDeux = "805E 03  04 000C  01 0007 0009 01 0001 70 0008 0001 0002 0000 01 03  06 02";

TEST_F(RecompensesTest, AnItemShowsItsIconAtMinus30OrItsAppearanceFittedWhenItHasNoPicture) {
  const std::string image = adresse("interface/icones/7.png");
  const std::string piece = "http://127.0.0.1:8080/lkstrk/equipement/8/p.png";
  const struct {
    const char* nom;
    bool imageServie;
  } cas[] = {{"without a picture", false}, {"with its picture", true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    if (c.imageServie) {
      servirImage(image, petitPng());
    } else {
      oublierImages({image});
      platform::HttpResponse introuvable;
      introuvable.status = 404;
      platform::NativeHttp::serve(image, introuvable);
    }
    servirImage(piece, pngUni(100, 50, 1, 0, 0));
    recevoir(kObjetEntreDeux);
    VirtualClock::runDue();
    auto& b = burst();
    ASSERT_EQ(b.conteneurs().size(), 3u) << "the item's record is read whole, the special reward after it too";
    const auto& speciale = static_cast<const scene::Sprite&>(b.conteneurs()[2]->childAt(0).childAt(0));
    EXPECT_EQ(speciale.texture(), LKSTrek::recupTextureDistante("interface/recompense/icone-recompense-2.png"));

    const auto& icone = b.conteneurs()[1]->childAt(0).childAt(0);
    EXPECT_FLOAT_EQ(icone.position.x, -30);
    EXPECT_FLOAT_EQ(icone.position.y, -30);
    ASSERT_EQ(icone.childCount(), 3u);
    const char* calques[] = {"interface/icones/fond1.png", "interface/icones/7.png", "interface/icones/cadre1.png"};
    for (std::size_t n = 0; n < 3; ++n) {
      EXPECT_EQ(static_cast<const scene::Sprite&>(icone.childAt(n)).texture(), LKSTrek::recupTextureDistante(calques[n]))
          << calques[n];
    }
    const auto& dessin = icone.childAt(1);
    if (c.imageServie) {
      EXPECT_EQ(dessin.childCount(), 0u) << "a picture that arrives needs no appearance";
      continue;
    }
    // The 100 × 50 piece fitted into 60 × 60 less a margin of 5: scaled by 55 / 100 to 55 × 27.5,
    // centred in the box whose edges are 2.5 from the icon's.
    ASSERT_EQ(dessin.childCount(), 1u);
    const auto& apparence = dessin.childAt(0);
    ASSERT_EQ(apparence.childCount(), 1u);
    EXPECT_FLOAT_EQ(apparence.childAt(0).pivot.x, 1);
    EXPECT_FLOAT_EQ(apparence.childAt(0).pivot.y, 2);
    const auto bornes = apparence.getLocalBounds();
    EXPECT_NEAR(apparence.position.x + apparence.scale.x * bornes.x, 2.5, 1e-3);
    EXPECT_NEAR(apparence.position.y + apparence.scale.y * bornes.y, 2.5 + (55 - 27.5) / 2, 1e-3);
    EXPECT_NEAR(apparence.scale.x * bornes.width, 55, 1e-3);
    EXPECT_NEAR(apparence.scale.y * bornes.height, 27.5, 1e-3);
  }
}

TEST_F(RecompensesTest, NoRewardsAnUnknownKindOrACutMessageShowNothingAndLeaveTheBurstShown) {
  recevoir("805E 01  06 01");
  const InterfaceRecompense* montree = InterfaceRecompense::instance();
  ASSERT_NE(montree, nullptr);
  const struct {
    const char* message;
    bool erreur;
  } cas[] = {
      {"805E 00", false},
      {"805E 02  06 01  09 01", true},                                  // kind 9 has no known length
      {"805E 02  06 01  04 00", true},                                  // the title code is cut
      {"805E 02  06 01  01 0007 0009 01 0001 70 0008 0001", true},      // an item cut in its appearance
      {"805E 02  01 0007 0000 0000 01  06 01", true},                   // a weapon without its kind eats the next reward
      {"805E 01  01 0007", true},                                       // an item cut after its code
  };
  for (const auto& c : cas) {
    platform::ConsoleRecord::clear();
    recevoir(c.message);
    EXPECT_EQ(InterfaceRecompense::instance(), montree) << c.message;
    EXPECT_EQ(!erreursConsole().empty(), c.erreur) << c.message;
  }
}

}  // namespace
}  // namespace lks
