// The world's model: sectors and their reach, the display queue, records replacing records, removals
// with their fade-out, a map reset, the depth order of upright mobiles.
#include <cmath>

#include "game/_monde/AplatMobileTRK.hpp"
#include "tests/game/_monde/monde_fixture.hpp"

namespace lks {
namespace {

using test::MondeTest;

// Sectors are 200 units wide and a coordinate truncates toward zero, so -150 and 199.9 fall in
// sector 0 and -250 in -1; NaN gives 0 and huge values clamp to the 16-bit range. A code puts x in
// the high 16 bits and y in the low 16 bits, so (-1, 0) gives 0xFFFF0000, read as -65536.
TEST(SecteurMonde, CoordinatesTruncateTowardZeroAndCodesPackBothAxes) {
  struct Cas {
    double c;
    int secteur;
  };
  for (const Cas& cas : {Cas{-150, 0}, Cas{150, 0}, Cas{199.9, 0}, Cas{200, 1}, Cas{-250, -1}, Cas{250, 1},
                         Cas{-400, -2}, Cas{NAN, 0}, Cas{1e30, 32767}, Cas{-1e30, -32768}}) {
    EXPECT_EQ(SecteurMonde::coordonnee(cas.c), cas.secteur) << cas.c;
  }
  EXPECT_EQ(SecteurMonde::calculerCode(-1, 0), -65536);
  EXPECT_EQ(SecteurMonde::calculerCode(0, -1), 0x0000FFFF);
  EXPECT_EQ(SecteurMonde::calculerCode(3, 2), 0x00030002);
}

class MondeSecteursTest : public MondeTest {
 protected:
  // A static creature at the middle of each sector of a square of sectors around the origin.
  void remplirSecteurs(int rayon) {
    // Identifiers start at 100; a sector n other than 0 gets 200·n ± 100 away from zero, so sector
    // 1 gets 300 and sector -1 gets -300, while sector 0, spanning (-200, 200), gets 0.
    int identifiant = 100;
    for (int x = -rayon; x <= rayon; ++x) {
      for (int y = -rayon; y <= rayon; ++y) {
        test::Mobile mobile = test::mobile(identifiant++, x * 200.0F + (x > 0 ? 100 : x < 0 ? -100 : 0),
                                           y * 200.0F + (y > 0 ? 100 : y < 0 ? -100 : 0));
        mobile.statique = true;
        auto message = MsgZelk::nv(128, 112);
        // In this message the first count is of decorations and the second of mobiles, as the
        // queue test below writes 100 then 0.
        message.e16(0).e16(1);
        test::ecrireMobile(message, mobile);
        recevoir(std::move(message));
      }
    }
  }
};

TEST_F(MondeSecteursTest, A1280By720SurfaceSees17By12SectorsAroundTheTargetsServerPosition) {
  // Radius 12 fills 25 × 25 sectors, more than the view reaches, so the count measures the reach
  // alone: 17 × 12 = 204.
  remplirSecteurs(12);
  ajouter(test::mobile(1, 0, 0), true);
  image(16);
  // 6 up, 5 down, 8 to each side.
  EXPECT_EQ(monde->listeSecteurVisible().size(), 17u * 12u);
  for (const SecteurMonde* secteur : monde->listeSecteurVisible()) {
    EXPECT_GE(secteur->x, -8);
    EXPECT_LE(secteur->x, 8);
    EXPECT_GE(secteur->y, -6);
    EXPECT_LE(secteur->y, 5);
  }
}

TEST_F(MondeSecteursTest, TheQueueShowsFivePercentAFrameScaledByTheFrameLength) {
  // 100 static decorations in one sector, shown once the sector comes into view.
  auto message = MsgZelk::nv(128, 112);
  message.e16(100);
  for (int i = 0; i < 100; ++i) test::ecrireAplat(message, 1000 + i, 1, 10, 10);
  message.e16(0);
  recevoir(std::move(message));
  ajouter(test::mobile(1, 0, 0), true);
  struct Etape {
    double ms;
    std::size_t restant;
  };
  // The camera's pass queues the sector's 100 elements within the first frame, after the queue's step.
  image(1000.0 / 60);
  ASSERT_EQ(monde->nombreElementAAfficher(), 100u);
  // Each frame shows 5% of what remains, scaled by frame length: 100 leaves 95, 95 × 5% = 4.75
  // shows 5 and leaves 90, and a five-frame step shows 90 × 25% = 22.5, that is 23, leaving 67;
  // the 33 shown are on the ground layer.
  for (const Etape& etape : {Etape{1000.0 / 60, 95}, Etape{1000.0 / 60, 90}, Etape{5000.0 / 60, 67}}) {
    image(etape.ms);
    EXPECT_EQ(monde->nombreElementAAfficher(), etape.restant);
  }
  EXPECT_EQ(monde->coucheSol().childCount(), 33u);
}

TEST_F(MondeSecteursTest, LeavingTheReachHidesAtOnceAndComingBackShowsProgressively) {
  remplirSecteurs(0);
  MobileTRK& joueur = ajouter(test::mobile(1, 0, 0), true);
  for (int i = 0; i < 3; ++i) image(16);
  MobileTRK& statique = *monde->recupMobile(100);
  ASSERT_TRUE(statique.estVisible);
  // Out of reach the static mobile is hidden and detached at once; back in reach it goes through
  // the queue and is shown one frame later.
  joueur.teleporterVers(10000, 0);
  image(16);
  EXPECT_FALSE(statique.estVisible);
  EXPECT_FALSE(statique.attached());
  joueur.teleporterVers(0, 0);
  image(16);
  EXPECT_FALSE(statique.estVisible);
  EXPECT_EQ(monde->nombreElementAAfficher(), 1u);
  image(16);
  EXPECT_TRUE(statique.estVisible);
}

TEST_F(MondeTest, ARecordForAnExistingIdentifierReplacesTheMobileEverywhere) {
  test::Mobile ennemi = test::mobile(5, 10, 10);
  ennemi.ennemi = true;
  const MobileTRK* premier = &ajouter(ennemi);
  (void)premier;
  ennemi.x = 50;
  // The second record for identifier 5 replaces the first, leaving one mobile, one enemy and one
  // dynamic entry.
  const MobileTRK& second = ajouter(ennemi);
  EXPECT_EQ(monde->nombreMobile(), 1u);
  EXPECT_EQ(monde->listeEnnemis(), std::vector<MobileTRK*>{monde->recupMobile(5)});
  EXPECT_EQ(monde->listeMobileDynamique().size(), 1u);
  EXPECT_FLOAT_EQ(second.positionServeur.x, 50);
  // Only the new one is drawn (the first was not on screen long enough to fade: it faded only when asked).
  EXPECT_EQ(monde->coucheMobile().childCount(), 1u);
}

TEST_F(MondeTest, APlayerIsFoundByItsNameInAnyCase) {
  test::Mobile joueur = test::mobile(5, 10, 10);
  joueur.type = 1;
  joueur.nom = "Zoé_Lark";
  ajouter(joueur);
  // The lookup ignores the case of the letters; the removal message for identifier 5 then makes
  // the name unknown.
  EXPECT_EQ(monde->recupJoueur("ZOé_LARK"), monde->recupMobile(5));
  EXPECT_EQ(monde->recupJoueur("zoé_lark"), monde->recupMobile(5));
  recevoir("80 13 00000005");
  EXPECT_EQ(monde->recupJoueur("zoé_lark"), nullptr);
}

TEST_F(MondeTest, ARemovedMobileFadesOnlyWhenShownOnScreen) {
  test::Mobile proche = test::mobile(5, 0, 0);
  proche.disparition = true;
  test::Mobile loin = test::mobile(6, 5000, 0);
  loin.disparition = true;
  ajouter(test::mobile(1, 0, 0), true);
  image(16);
  ajouter(proche);
  ajouter(loin);
  // Mobile 5 stands by the main player and is shown on screen; mobile 6 at x = 5000 is not.
  image(16);
  MobileTRK* fondu = monde->recupMobile(5);
  recevoir("80 13 00000005");
  recevoir("80 13 00000006");
  EXPECT_EQ(monde->recupMobile(5), nullptr);
  // The faded one stays drawn, alone, until its fade ends.
  ASSERT_EQ(monde->coucheMobile().childCount(), 2u);
  EXPECT_TRUE(fondu->estMort);
  platform::VirtualClock::advance(500);
  EXPECT_LT(fondu->alpha, 1);
  // 1100 ms in all ends the fade, leaving the player alone on the layer.
  platform::VirtualClock::advance(600);
  EXPECT_EQ(monde->coucheMobile().childCount(), 1u);
}

TEST_F(MondeTest, AResetWhileMobilesFadeLeavesNothingOfTheOldMapAndNoLinkToThePlayer) {
  test::Mobile mobile = test::mobile(5, 0, 0);
  mobile.disparition = true;
  ajouter(test::mobile(1, 0, 0), true);
  ajouter(mobile);
  auto aplat = MsgZelk::nv(128, 20);
  test::ecrireAplat(aplat, 40, 1, 10, 10);
  recevoir(std::move(aplat));
  recevoir("80 25 00000000 00000000 00000000 00404040 00000001 00000000 00000000 00000064 00000064 00FF8800 0032"
           " 004B3D0A 000000FF 0000 0000 0000 0000 00");
  image(16);
  recevoir("80 13 00000005");
  ASSERT_EQ(monde->coucheMobile().childCount(), 2u);
  // A map with one collision segment.
  recevoir("80 04 00112233 0001 00000001 0000 0000 0064 0064");
  EXPECT_EQ(monde->nombreMobile(), 0u);
  EXPECT_EQ(monde->nombreAplat(), 0u);
  EXPECT_EQ(monde->nombreSecteur(), 0u);
  EXPECT_TRUE(monde->rectanglesLumiereMonde.empty());
  EXPECT_EQ(monde->coucheMobile().childCount(), 0u);
  EXPECT_EQ(monde->coucheSol().childCount(), 0u);
  EXPECT_EQ(MobileTRK::joueurPrincipal, nullptr);
  EXPECT_EQ(monde->infoCamera.cible, nullptr);
  EXPECT_EQ(monde->couleurFond, 0x112233u);
  // The fade that was running writes nowhere.
  platform::VirtualClock::advance(2000);
  image(16);
  const MobileTRK& nouveau = ajouter(test::mobile(2, 0, 0), true);
  EXPECT_EQ(monde->infoCamera.cible, &nouveau);
}

TEST_F(MondeTest, LightElementsGoToTheLightLayersAndWaterBelowTheGround) {
  test::Mobile lumineux = test::mobile(5, 0, 0);
  lumineux.lumiere = 1;
  test::Mobile global = test::mobile(6, 0, 0);
  global.lumiere = 2;
  ajouter(lumineux);
  ajouter(global);
  EXPECT_EQ(monde->recupMobile(5)->parent(), &monde->coucheLumMobile());
  EXPECT_EQ(monde->recupMobile(6)->parent(), &monde->coucheLumMobileGlobale());
  struct Cas {
    std::int32_t identifiant;
    std::uint8_t couche, lumiere, vent;
    scene::Container* attendue;
  };
  for (const Cas& cas : {Cas{40, 1, 0, 0, &monde->coucheEau()}, Cas{41, 0, 0, 0, &monde->coucheSol()},
                         Cas{42, 0, 1, 0, &monde->coucheLumSol()}, Cas{43, 0, 1, 2, &monde->coucheLumSolCanopee()},
                         Cas{44, 0, 2, 0, &monde->coucheLumSolGlobale()}}) {
    auto message = MsgZelk::nv(128, 20);
    test::ecrireAplat(message, cas.identifiant, 1, 0, 0, cas.couche, cas.lumiere, cas.vent);
    // Rewinds and skips the 16-bit code, as recevoir does, so the decoration reads its own fields
    // directly.
    message.resetPosition();
    message.l16();
    auto aplat = std::make_unique<AplatTRK>();
    aplat->deserialisation(message);
    const AplatTRK& ajoute = monde->ajouterAplat(std::move(aplat), false);
    EXPECT_EQ(ajoute.parent(), cas.attendue) << cas.identifiant;
  }
  // The water decoration sits 50 units below the ground plane.
  EXPECT_FLOAT_EQ(monde->recupAplat(40)->position3d.y, -50);
}

TEST_F(MondeTest, DecorationsKeepTheirSortIndexOrderAndArrivalOrderAtEqualIndexes) {
  ajouter(test::mobile(100, 0, 0), true);
  image(16);
  const std::pair<std::int32_t, std::uint16_t> arrivees[] = {{1, 5}, {2, 1}, {3, 5}, {4, 3}, {5, 1}};
  for (const auto& [identifiant, index] : arrivees) {
    auto message = MsgZelk::nv(128, 20);
    test::ecrireAplat(message, identifiant, index, 0, 0);
    recevoir(std::move(message));
  }
  do image(16);
  while (monde->nombreElementAAfficher() > 0);
  std::vector<std::int32_t> ordre;
  for (const auto& enfant : monde->coucheSol().children()) ordre.push_back(static_cast<AplatTRK&>(*enfant).identifiantMobile);
  // Index 1 holds 2 and 5, index 3 holds 4, index 5 holds 1 and 3, each pair in arrival order.
  EXPECT_EQ(ordre, (std::vector<std::int32_t>{2, 5, 4, 1, 3}));
}

// Identifiers of the mobile layer's children in drawing order, the last one drawn on top.
std::vector<std::int32_t> ordreMobiles(MondeTRK& monde) {
  std::vector<std::int32_t> ordre;
  for (const auto& enfant : monde.coucheMobile().children()) {
    ordre.push_back(static_cast<MobileTRK&>(*enfant).identifiantMobile);
  }
  return ordre;
}

TEST_F(MondeTest, TheLowerMobileIsDrawnOnTopAndTheOrderSwapsWhenTwoPass) {
  ajouter(test::mobile(1, 0, 0), true);
  MobileTRK& haut = ajouter(test::mobile(5, 0, 100));
  ajouter(test::mobile(6, 0, 200));
  image(16);
  EXPECT_EQ(ordreMobiles(*monde), (std::vector<std::int32_t>{1, 5, 6}));
  // Mobile 5 walks down past mobile 6 at 300 units a second.
  haut.vitesseDeplacement = 300;
  haut.deplacementVers(std::numbers::pi / 2);
  for (int i = 0; i < 40; ++i) image(1000.0 / 60);
  EXPECT_GT(haut.positionVirtuelle.y, 200);
  EXPECT_EQ(ordreMobiles(*monde), (std::vector<std::int32_t>{1, 6, 5}));
}

TEST_F(MondeTest, AQueuedMobileAtTheSameHeightAsItsPredecessorEndsBehindIt) {
  MobileTRK& premier = ajouter(test::mobile(5, 0, 100));
  MobileTRK& second = ajouter(test::mobile(6, 0, 200));
  image(16);
  second.teleporterVers(0, 100);
  image(16);
  // At equal heights the mobile moved there is ordered before mobile 5, so it is drawn behind it.
  EXPECT_EQ(ordreMobiles(*monde), (std::vector<std::int32_t>{6, 5}));
  (void)premier;
}

TEST_F(MondeTest, GroundSpritesFollowTheirMobileAndFadeWithIt) {
  test::Mobile porteur = test::mobile(5, 30, 40);
  porteur.disparition = true;
  MobileTRK& mobile = ajouter(porteur);
  recevoir("80 36 00000005 0008 6D61726B2E706E67 0009 0000 0000 00 01 0032 0064 0064 0064 0000");
  recevoir("80 36 00000005 0008 6D61726B2E706E67 000A 0000 0000 00 00 1900 05DC 0064 0064 0000");
  ASSERT_EQ(mobile.listeAplatMobile().size(), 2u);
  const AplatMobileTRK& pivot = *mobile.listeAplatMobile()[1];
  EXPECT_FLOAT_EQ(pivot.pivot.x, 64);
  EXPECT_FLOAT_EQ(pivot.pivot.y, 15);
  mobile.teleporterVers(70, 80);
  image(16);
  // Frames move the ground sprites with their mobile; the mobile's world y becomes the sprite's z.
  EXPECT_FLOAT_EQ(mobile.listeAplatMobile()[0]->position3d.x, 70);
  EXPECT_FLOAT_EQ(mobile.listeAplatMobile()[0]->position3d.z, 80);
  // Identifier 10 goes at once; identifier 9 fades out with its own setting.
  recevoir("80 37 00000005 000A");
  // Sprite 10 is removed at once, sprite 9 fades out within 1100 ms, and a removal for an
  // identifier already gone changes nothing.
  EXPECT_EQ(monde->coucheSol().childCount(), 1u);
  recevoir("80 37 00000005 0009");
  EXPECT_EQ(monde->coucheSol().childCount(), 1u);
  platform::VirtualClock::advance(1100);
  EXPECT_EQ(monde->coucheSol().childCount(), 0u);
  recevoir("80 37 00000005 0009");  // unknown now: nothing
}

}  // namespace
}  // namespace lks
