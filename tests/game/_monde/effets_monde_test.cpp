// World effects fed as the server's bytes and stepped on the virtual clock: carried effects, ground
// marks, area previews, damage numbers and bursts.
#include <cmath>
#include <numbers>

#include "game/_lksTrek/LKSTrek.hpp"
#include "platform/scene/node3d.hpp"
#include "platform/scene/texture.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "tests/game/_monde/monde_fixture.hpp"
#include "tests/shared/affichage/enregistrement_clip.hpp"

namespace lks::test {
namespace {

// Six frames at 60 a second: one play-through lasts 100 ms.
constexpr int kImagesEffet = 6;
// 6 × 1000 / 60 = 100 ms, the length of one play-through of a registered effect.
constexpr double kDureeEffet = kImagesEffet * 1000.0 / 60;

// Registers ten effect codes before each test, so messages naming any of them find a clip.
class EffetsMondeTest : public MondeTest {
 protected:
  void SetUp() override {
    MondeTest::SetUp();
    for (const int code : {7, 9, 26, 33, 36, 37, 38, 39, 40, 45}) effet(code);
  }
  // An effect clip named "fx" + code whose description is its only one.
  static void effet(int code, bool orientable = false, bool boucle = true) {
    const std::string nom = "fx" + std::to_string(code);
    auto enregistrement = animationSimple(nom, kImagesEffet, boucle);
    enregistrement.sequence(0, kImagesEffet, {});
    auto donnees = enregistrement.lecture();
    InfoFX& info = LKSTrek::indexFX[code];
    // The identifier is set to the code as well, unlike in the mobile test's helper.
    info.identifiant = code;
    info.clip = ClipAnim::lireEnregistrement(donnees);
    info.orientable = orientable;
  }
  // Lists the display codes of the mobile's running effects in list order. They are compared with
  // names like "fx36".
  static std::vector<std::string> effetsDe(const MobileTRK& mobile) {
    std::vector<std::string> noms;
    for (const auto& fx : mobile.listeFXEnCours) noms.push_back(fx.clip->codeAffichage);
    return noms;
  }
  // The mobiles the client made for its own effects.
  std::vector<MobileTRK*> porteurs() const {
    std::vector<MobileTRK*> liste;
    for (MobileTRK* mobile : monde->listeMobileDynamique()) {
      if (mobile->identifiantMobile <= 0) liste.push_back(mobile);
    }
    return liste;
  }
};

// The fields are the effect, x and y as signed 16-bit values, the mobile, the plan and the
// duration in ms.
TEST_F(EffetsMondeTest, WorldEffectStandsInFrontOrBehindTheNamedMobileAndFollowsItsFacing) {
  struct Cas {
    const char* nom;
    std::string message;  // C_FX_MONDE
    bool versLaGauche;
    bool orientable;
    float x, y;
    bool miroir;
  };
  // The mobile 5 stands at (100, 200).
  const Cas cas[] = {
      {"plan 0 in front", "802C 0007 0000 0000 00000005 00 0000", false, true, 100, 205, false},
      {"plan 1 behind", "802C 0007 0000 0000 00000005 01 0000", false, true, 100, 195, false},
      {"facing left, orientable", "802C 0007 0000 0000 00000005 00 0000", true, true, 100, 205, true},
      {"facing left, not orientable", "802C 0007 0000 0000 00000005 00 0000", true, false, 100, 205, false},
      {"unknown mobile: at the point", "802C 0007 0032 FFEC 00000063 00 0000", false, true, 50, -20, false},
      {"no mobile", "802C 0007 FFCE 0014 00000000 03 0000", true, true, -50, 20, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    effet(7, c.orientable);
    // The named mobile is added before the message, so the carrier is placed against it and not at
    // the message's own point.
    MobileTRK& porte = ajouter(mobile(5, 100, 200));
    porte.versLaDroite(!c.versLaGauche);
    recevoir(c.message);
    const auto liste = porteurs();
    ASSERT_EQ(liste.size(), 1u);
    const MobileTRK& porteur = *liste[0];
    // Each case starts a new world, whose first temporary identifier is −1.
    EXPECT_EQ(porteur.identifiantMobile, -1);
    // Plan 0 puts the carrier 5 px below the mobile (y 205), in front. Plan 1 puts it 5 px above
    // (195), behind. With an unknown or absent mobile it stands at the message's point.
    EXPECT_FLOAT_EQ(porteur.positionServeur.x, c.x);
    EXPECT_FLOAT_EQ(porteur.positionServeur.y, c.y);
    ASSERT_EQ(porteur.listeFXEnCours.size(), 1u);
    // The clip is mirrored only when the mobile faces left and the effect is orientable.
    EXPECT_EQ(porteur.listeFXEnCours[0].clip->scale.x < 0, c.miroir);
    EXPECT_TRUE(porteur.estVisible);
  }
}

TEST_F(EffetsMondeTest, GroundPlanEffectPlaysItsDrawnFramesOnceThenGoes) {
  // Three frames drawn ahead: 50 ms at 60 a second.
  auto source = LKSTrek::recupFX(7);
  // Three frames 10 px apart replace drawing the clip. At 60 a second they last 3 × 16.7 = 50 ms.
  source->rasterisationActive = true;
  source->rasterisationListeImage = std::make_shared<std::vector<ImageRasterisee>>();
  for (int i = 0; i < 3; ++i) source->rasterisationListeImage->push_back({scene::Texture::white(), 10.0F * i, 0});
  ClipAnimProjection projection(std::move(source), nullptr);
  bool fin = false;
  projection.declencheurFinAnim([&] { fin = true; });
  // `boucle` returns true while the projection still has frames to show.
  EXPECT_TRUE(projection.boucle(1000, 1));
  EXPECT_EQ(projection.imageEnCours, 0);
  // 20 ms after the start is past one frame's 16.7 ms, so frame 1 shows, and its 10 px offset
  // becomes the pivot.
  EXPECT_TRUE(projection.boucle(1020, 1));
  EXPECT_EQ(projection.imageEnCours, 1);
  EXPECT_FLOAT_EQ(projection.pivot.x, 10);
  // At 51 ms the three frames have run out: the end action fires and the index wraps to 0.
  EXPECT_TRUE(projection.boucle(1051, 1));
  EXPECT_TRUE(fin) << "the end action runs as the frames wrap";
  EXPECT_EQ(projection.imageEnCours, 0);

  // Not drawn and nothing to draw with: over at once, in the world as well.
  EXPECT_FALSE(ClipAnimProjection(LKSTrek::recupFX(7), nullptr).boucle(1000, 1));
  // Plan 2 goes to the ground list rather than onto a carrier mobile, and one frame takes it off
  // again.
  recevoir("802C 0007 0000 0000 00000000 02 0000");
  EXPECT_EQ(monde->listeFXSol().size(), 1u);
  EXPECT_TRUE(porteurs().empty());
  image(16);
  EXPECT_TRUE(monde->listeFXSol().empty());
}

TEST_F(EffetsMondeTest, TemporaryIdentifiersAreNegativeAndWrap) {
  EXPECT_EQ(monde->nouvelIdentifiantTemporaire(), -1);
  EXPECT_EQ(monde->nouvelIdentifiantTemporaire(), -2);
  // Issues the identifiers −3 through −0xFFFFFE, so the next call is the 0xFFFFFF-th.
  for (int i = 3; i < 0xFFFFFF; ++i) monde->nouvelIdentifiantTemporaire();
  EXPECT_EQ(monde->nouvelIdentifiantTemporaire(), 0) << "0xFFFFFF modulo 0xFFFFFF";
  EXPECT_EQ(monde->nouvelIdentifiantTemporaire(), -1);
}

TEST_F(EffetsMondeTest, WorldEffectCarrierEndsWithItsEffectOrItsDuration) {
  // Without a duration the carrier goes once the clip has played through; with one, at its end
  // however often the clip loops.
  recevoir("802C 0007 0000 0000 00000000 00 0000");
  // 0x12C is 300 ms. The two carriers end by different rules, and one clock drives both.
  recevoir("802C 0007 0000 0000 00000000 00 012C");  // 300 ms
  ASSERT_EQ(porteurs().size(), 2u);
  image(kDureeEffet / 2);
  EXPECT_EQ(porteurs().size(), 2u);
  image(kDureeEffet);
  // The time is now 166 ms: past the first clip's 100 ms play-through, with a frame to take its
  // carrier away.
  image(16);
  EXPECT_EQ(porteurs().size(), 1u) << "the first one played once";
  image(250 - kDureeEffet * 1.5);
  EXPECT_EQ(porteurs().size(), 1u);
  // The clock stands at 266 ms and then 326 ms. The last frame reaches 342 ms, past the 300 ms
  // duration.
  image(60);
  image(16);
  EXPECT_TRUE(porteurs().empty());
}

TEST_F(EffetsMondeTest, BadWorldEffectsLeaveAConsoleLineAndNothingElse) {
  const char* messages[] = {
      "802C 0063 0000 0000 00000000 00 0000",  // unknown effect
      "802F 0007 00000000 00000000 00 0040 0000 00FFFFFF",  // ground mark lasting 0 ms
      "8083 07 00000000 00000000 0032 0064 00000000 00 0080",  // scaled mark lasting 0 ms
  };
  for (const char* message : messages) {
    SCOPED_TRACE(message);
    nouveauMonde();
    // The ground layer's child count before the message, so a mark left by a bad message would
    // show as a change.
    const auto avant = monde->coucheSol().childCount();
    recevoir(message);
    EXPECT_TRUE(porteurs().empty());
    EXPECT_EQ(monde->coucheSol().childCount(), avant);
    EXPECT_EQ(erreursConsole().size(), 1u);
  }
}

TEST_F(EffetsMondeTest, GroundMarkGrowsFadesAndGoes) {
  ajouter(mobile(5, 300, 400));
  // Radius 200 (base scale 1), 1000 ms, named mobile 5: at its position rather than at (10, 20).
  recevoir("802F 0007 41200000 41A00000 01 00000005 00C8 03E8 00FF0000");
  ASSERT_EQ(monde->listeFXSol().size(), 1u);
  const MarqueSolTRK& marque = *monde->listeFXSol()[0];
  EXPECT_FLOAT_EQ(marque.position3d.x, 300);
  EXPECT_FLOAT_EQ(marque.position3d.z, 400);
  EXPECT_EQ(marque.tint, 0xFF0000u);
  image(500);
  // After one frame the scale has moved a tenth of the way from 1 to 1.05, giving 1.005. The
  // opacity is 1 − (1 − 0.5)⁴ at half time.
  EXPECT_NEAR(marque.scale3d.x, 1 + 0.05 * 0.1, 1e-6);
  EXPECT_NEAR(marque.alpha, 1 - std::pow(0.5, 4), 1e-6);
  image(250);
  // A second frame moves another tenth, from 1.005 toward 1.05. The opacity follows 1 − (1 −
  // 0.75)⁴.
  EXPECT_NEAR(marque.scale3d.x, 1.005 + (1.05 - 1.005) * 0.1, 1e-6);
  EXPECT_NEAR(marque.alpha, 1 - std::pow(0.75, 4), 1e-6);
  // At 1000 ms the mark has run its time and leaves the list.
  image(250);
  EXPECT_TRUE(monde->listeFXSol().empty());
}

TEST_F(EffetsMondeTest, ScaledGroundMarkFollowsItsCurveAndFadesAtBothEnds) {
  struct Cas {
    std::uint8_t type;
    double ms;
    double echelle, alpha;
  };
  // Radius 50 to 150 on a 200-pixel picture: scale 0.5 to 1.5 over 1000 ms.
  const Cas cas[] = {
      {0, 100, 0.6, 0.5},
      {0, 500, 1.0, 1},
      {0, 900, 1.4, 0.5},
      {2, 500, 0.5 + 1 * 0.75, 1},               // easeOutQuad: 1 - (1 - p)^2
      {1, 500, 0.5 + 1 * (1 - std::pow(4, -5)), 1},  // easeOutExpo, base 4: 1 - 4^(-10 p)
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.ms));
    nouveauMonde();
    ChaineOctet m;
    // In order: message code, effect 7, x and y as floats, the start and end radius, 1000 ms, the
    // curve type and the picture's 200 px size.
    m.e16(0x8083).e8(7).eFloat(10).eFloat(20).e16(50).e16(150).e32(1000).e8(c.type).e16(200);
    recevoir(MsgZelk(m.octets()));
    ASSERT_EQ(monde->listeFXSol().size(), 1u);
    image(c.ms);
    const MarqueSolTRK& marque = *monde->listeFXSol()[0];
    EXPECT_NEAR(marque.scale3d.x, c.echelle, 1e-6);
    EXPECT_NEAR(marque.alpha, c.alpha, 1e-6);
    // Steps to the mark's full 1000 ms, whatever the case's first step was.
    image(1000 - c.ms);
    EXPECT_TRUE(monde->listeFXSol().empty());
  }
}

TEST_F(EffetsMondeTest, AreaPreviewWithoutDurationLastsTenSecondsWithoutDisc) {
  recevoir("802A 0003 01 0000 0000 00C2 0000");  // radius 194: scale 1
  ClipZoneApercu* apercu = monde->recupZoneEffet(3);
  ASSERT_NE(apercu, nullptr);
  EXPECT_EQ(apercu->clipDuree, nullptr);
  EXPECT_DOUBLE_EQ(apercu->echelle, 1);
  // A type 1 zone starts turned −π/8 at 0.8 times its scale.
  EXPECT_NEAR(apercu->clipZone->rotation, -std::numbers::pi / 8, 1e-6);
  EXPECT_NEAR(apercu->clipZone->scale.x, 0.8, 1e-6);
  // One 60 Hz frame: the zone moves a tenth of the way to its opacity, turn and scale.
  image(1000.0 / 60);
  // After one frame the zone is a tenth of the way to 0.7 opacity (0.07), to no turn (−π/8 × 0.9)
  // and to scale 1 (0.82).
  EXPECT_NEAR(apercu->clipZone->alpha, 0.07, 1e-6);
  EXPECT_NEAR(apercu->clipZone->rotation, -std::numbers::pi / 8 * 0.9, 1e-6);
  EXPECT_NEAR(apercu->clipZone->scale.x, 0.82, 1e-6);
  // With no duration the zone lasts 10 s. It is still there at 9980 ms and gone at 10020 ms, when
  // it moves to the fading list.
  image(9980 - 1000.0 / 60);
  EXPECT_EQ(monde->recupZoneEffet(3), apercu);
  image(40);
  EXPECT_EQ(monde->recupZoneEffet(3), nullptr);
  EXPECT_EQ(monde->nombreZoneEffetFin(), 1u);
  for (int i = 0; i < 60; ++i) image(16);
  EXPECT_EQ(monde->nombreZoneEffetFin(), 0u) << "faded out: 0.9^n under 0.01 after 44 frames";
}

TEST_F(EffetsMondeTest, AreaPreviewShowsItsTimeAndEndsOnRequestAtTheNextFrame) {
  // 0x184 = 388 is twice 194, so the scale is 2. 0x3E8 gives 1000 ms and adds the red duration
  // disc.
  recevoir("802A 0004 02 0000 0000 0184 03E8");  // type 2, radius 388: scale 2, 1000 ms
  ClipZoneApercu* apercu = monde->recupZoneEffet(4);
  ASSERT_NE(apercu, nullptr);
  ASSERT_NE(apercu->clipDuree, nullptr);
  EXPECT_EQ(apercu->clipDuree->tint, 0xFF0000u);
  // Type 2 turns the other way from type 1: +π/8.
  EXPECT_NEAR(apercu->clipZone->rotation, std::numbers::pi / 8, 1e-6);
  image(250);
  // A quarter of the way through, the disc's opacity is 0.2 + 0.5 × 0.25. Its scale is the zone's
  // 2 × 0.25.
  EXPECT_NEAR(apercu->clipDuree->alpha, 0.2 + 0.5 * 0.25, 1e-6);
  EXPECT_NEAR(apercu->clipDuree->scale.x, 2 * 0.25, 1e-6);
  // The end request takes effect at the next frame, not at once.
  recevoir("802B 0004");
  EXPECT_EQ(monde->recupZoneEffet(4), apercu) << "still there until the next frame";
  image(16);
  EXPECT_EQ(monde->recupZoneEffet(4), nullptr);
  EXPECT_EQ(monde->nombreZoneEffetFin(), 1u);
  recevoir("802B 0009");  // unknown: nothing
}

TEST_F(EffetsMondeTest, DamageNumbersAndHitEffectsByTypeTargetAndShield) {
  struct Cas {
    const char* nom;
    bool surJoueur;
    bool bouclier;
    std::uint8_t type;
    bool periodique;
    std::uint32_t couleur;  // 0: no number
    bool tremblement;
    std::vector<std::string> effets;
    int eclairs;
    bool reaction;
  };
  const Cas cas[] = {
      {"physical on the local player", true, false, 1, false, 0xFF2E00, true, {"fx36"}, 0, true},
      {"physical on another mobile", false, false, 1, false, 0xFFC400, false, {"fx36"}, 0, true},
      {"healing on the local player", true, false, 0, false, 0x33D071, false, {"fx33"}, 1, false},
      {"periodic healing", false, false, 0, true, 0x33D071, false, {"fx26"}, 0, false},
      {"periodic fire on the local player", true, false, 2, true, 0xFF7400, false, {}, 0, false},
      {"fire", false, false, 2, false, 0xFF7400, false, {"fx38"}, 1, true},
      {"ice", false, false, 3, false, 0x8CF8FF, false, {"fx45"}, 1, true},
      {"poison", false, false, 4, false, 0xA05CD8, false, {"fx39"}, 1, true},
      {"electricity", false, false, 5, false, 0x4556FF, false, {"fx37"}, 1, true},
      {"other type", false, false, 9, false, 0xFF9000, false, {}, 0, false},
      {"shielded target", false, true, 1, false, 0xFFC400, false, {"fx40"}, 0, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    MobileTRK& joueur = ajouter(mobile(1, 0, 0), true);
    MobileTRK& autre = ajouter(mobile(2, 100, 0));
    MobileTRK& cible = c.surJoueur ? joueur : autre;
    // The author is always the other mobile, so only the self-inflicted test below places a number
    // on the author's side.
    const std::int32_t auteur = c.surJoueur ? 2 : 1;
    if (c.bouclier) {
      effet(34);
      // The shield is put on directly and lowered to 1, so the hit's flare back to 3 is visible.
      cible.majFX({34});
      cible.fxBouclierEnCours->alpha = 1;
    }
    // Light flashes are counted as the growth of the ground light layer, so lights already there
    // do not count.
    const auto eclairsAvant = monde->coucheLumSol().childCount();
    ChaineOctet m;
    m.e16(0x800E).e32(static_cast<std::uint32_t>(cible.identifiantMobile)).e32(static_cast<std::uint32_t>(auteur));
    // The value is −42 sent as 16 bits, and the number shows 42.
    m.e8(c.type).e16(static_cast<std::uint16_t>(-42)).eBool(c.periodique);
    recevoir(MsgZelk(m.octets()));
    ASSERT_EQ(monde->listeChiffre().size(), 1u);
    const ClipChiffre& chiffre = *monde->listeChiffre()[0];
    EXPECT_EQ(chiffre.texte->text(), "42");
    EXPECT_EQ(chiffre.texte->style().fill, c.couleur);
    EXPECT_EQ(monde->infoCamera.tremblementEnCours(), c.tremblement);
    EXPECT_EQ(effetsDe(cible), c.effets);
    EXPECT_EQ(monde->coucheLumSol().childCount() - eclairsAvant, static_cast<std::size_t>(c.eclairs));
    // A hit reaction is any flash end left set. A shielded target flares its shield instead.
    EXPECT_EQ(cible.finFiltreTouche != 0, c.reaction);
    if (c.bouclier) {
      EXPECT_FLOAT_EQ(cible.fxBouclierEnCours->alpha, 3);
    }
  }
}

TEST_F(EffetsMondeTest, DamageNumberRisesOnTheTargetsSideThenVanishes) {
  MobileTRK& auteur = ajouter(mobile(1, 0, 0));
  MobileTRK& cible = ajouter(mobile(2, 100, 0));
  // The fields are the target, the author, the type, the value and the periodic flag.
  recevoir("800E 00000002 00000001 01 000A 00");
  // The number goes to the side of the target away from the author. A self-inflicted hit on a
  // mobile facing right goes to its left: −30.
  recevoir("800E 00000001 00000001 01 000A 00");  // self-inflicted, facing right: to the left
  recevoir("800E 00000001 00000063 01 0000 00");  // no value: no number
  recevoir("800E 00000063 00000001 01 000A 00");  // unknown target: nothing
  ASSERT_EQ(monde->listeChiffre().size(), 2u);
  const ClipChiffre& droite = *monde->listeChiffre()[0];
  const ClipChiffre& gauche = *monde->listeChiffre()[1];
  EXPECT_FLOAT_EQ(droite.posX, cible.positionVirtuelle.x + 30);
  EXPECT_FLOAT_EQ(gauche.posX, auteur.positionVirtuelle.x - 30);
  for (const ClipChiffre* chiffre : {&droite, &gauche}) {
    // The drift is drawn at random, so only its range is checked: 30 to 80 px across and 50 to 110
    // px upward.
    EXPECT_GE(std::abs(chiffre->decalageX), 30);
    EXPECT_LT(std::abs(chiffre->decalageX), 80);
    EXPECT_LE(chiffre->decalageY, -50);
    EXPECT_GT(chiffre->decalageY, -110);
  }
  EXPECT_GT(droite.decalageX, 0);
  EXPECT_LT(gauche.decalageX, 0);
  // 750 ms is half the 1500 ms rise, at which easeOutExpo gives 1 − 4⁻⁵.
  image(750);
  // easeOutExpo (base 4) at half time: 1 - 4^-5.
  const double p = 1 - std::pow(4, -5);
  const auto point = monde->infoCamera.projeter(droite.posX, droite.posY);
  ASSERT_TRUE(point.has_value());
  EXPECT_NEAR(droite.alpha, p, 1e-6);
  // The screen position is the projected world point plus the drift scaled by the same curve as
  // the opacity.
  EXPECT_NEAR(droite.position.x, point->u + droite.decalageX * p, 1e-3);
  EXPECT_NEAR(droite.position.y, point->v + droite.decalageY * p, 1e-3);
  // The time is now 1650 ms, halfway through a 300 ms fade that starts at 1500 ms.
  image(750 + 150);
  EXPECT_NEAR(droite.scale.x, 1 - std::pow(2, 10 * (0.5 - 1)), 1e-6) << "easeInExpo at half the fade";
  // The number is gone at 1800 ms.
  image(150);
  EXPECT_TRUE(monde->listeChiffre().empty());
}

TEST_F(EffetsMondeTest, BurstSpreadsFifteenParticlesThatGoWhenPlayed) {
  ajouter(mobile(1, 0, 0), true);
  // Fields: the burst code, x 100, y 200 and radius 50.
  recevoir("8028 0001 0064 00C8 0032");  // burst at (100, 200), radius 50
  const auto particules = porteurs();
  ASSERT_EQ(particules.size(), 15u);
  for (const MobileTRK* particule : particules) {
    const double dx = particule->positionServeur.x - 100, dy = particule->positionServeur.y - 200;
    EXPECT_LT(std::hypot(dx, dy), 50.001);
    ASSERT_EQ(particule->listeFXEnCours.size(), 1u);
    const float echelle = particule->listeFXEnCours[0].clip->scale.x;
    EXPECT_GE(echelle, 0.5F);
    EXPECT_LT(echelle, 1.0F);
  }
  // The last one waits 14 x 30 ms before playing its 100 ms.
  for (int i = 0; i < 40; ++i) image(16);
  EXPECT_TRUE(porteurs().empty());
  recevoir("8028 0002 0064 00C8 0032");  // another code: nothing
  EXPECT_TRUE(porteurs().empty());
}

}  // namespace
}  // namespace lks::test
