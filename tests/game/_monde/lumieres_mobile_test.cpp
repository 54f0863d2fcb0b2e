// What a mobile lays on the world's layers (shadow, cast light, aura) and what its creature holds up
// (the weapon glow, the reward), fed as the server's bytes on the virtual clock.
#include <cmath>

#include "game/_lksTrek/LKSTrek.hpp"
#include "platform/scene/texture_cache.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "tests/game/_monde/monde_fixture.hpp"
#include "tests/shared/affichage/enregistrement_clip.hpp"

namespace lks::test {
namespace {

// Random draws return 0 during a test, so flicker phases are fixed. TearDown restores the game's
// draw and clears the effect index, so nothing leaks into the next test.
class LumieresMobileTest : public MondeTest {
 protected:
  void SetUp() override {
    MondeTest::SetUp();
    LumieresMobileTRK::hasard = [] { return 0.0; };
  }
  void TearDown() override {
    LumieresMobileTRK::hasard = &hasardTRK;
    LKSTrek::indexFX.clear();
    MondeTest::TearDown();
  }
  // False for a null node as well as for one under another parent.
  static bool dansCouche(const scene::Container* noeud, const scene::Container& couche) {
    return noeud && noeud->parent() == &couche;
  }
  // Tests whether the picture's texture, with its link resolved by the game, has been put in the
  // shared cache.
  static bool imageDemandee(const std::string& lien) {
    return scene::TextureCache::shared().contains(LKSTrek::recupImageDistance(lien));
  }
};

// easeOutExpo as the game's curves write it: c x (1 - 4^(-10 t / d)) + b.
double easeOutExpo(double t, double b, double c, double d) { return c * (1 - std::pow(4, -10 * t / d)) + b; }

TEST_F(LumieresMobileTest, LightFlickersByItsEffect) {
  struct Cas {
    const char* nom;
    std::uint8_t effet;
    std::uint16_t rayon;
    double ratio, echelleDistance, temps, phase;  // phase: the random draw in [0, 1)
    double sol, debout;
  };
  // Flame: s = t x 0.4 + a, r = cos(s / 37) sin(s / 71) cos(s / 97) x 0.1. Pulse: r = cos((t + a) / 2000) x 0.2.
  const double flamme = std::cos(2000 / 37.0) * std::sin(2000 / 71.0) * std::cos(2000 / 97.0) * 0.1;  // t 5000
  const double pulsation = std::cos(3000 / 2000.0) * 0.2;
  // At phase 0.5, a = 5000, so the cosine takes (1000 + 5000) / 2000.
  const double pulsationDecalee = std::cos((1000 + 5000) / 2000.0) * 0.2;  // phase 0.5: a = 5000
  const Cas cas[] = {
      {"steady, radius 100, ratio 1.5, scale 1", 0, 100, 1.5, 1, 1234, 0, 1, 1.5},
      {"steady, radius 200, ratio 1.5, scale 0.5", 0, 200, 1.5, 0.5, 1234, 0, 2, 1.5},
      {"flame", 1, 100, 1.5, 0.8, 5000, 0, 1 + flamme, 1.2 + flamme * 0.8},
      {"slow pulse", 2, 100, 2, 0.8, 3000, 0, 1 + pulsation, 1.6 + pulsation},
      {"slow pulse with its phase", 2, 100, 2, 0.8, 1000, 0.5, 1 + pulsationDecalee, 1.6 + pulsationDecalee},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Static, so the lambda given to `hasard` can read the case's phase without capturing
    // anything.
    static double phase;
    phase = c.phase;
    LumieresMobileTRK::hasard = [] { return phase; };
    LumieresMobileTRK lumieres;
    lumieres.ajouterLumiere(0xFFFFFF, c.rayon, 1, c.effet, 0, c.ratio);
    lumieres.boucle(c.temps, c.echelleDistance);
    // The ground light's scale is radius / 100 plus the flicker: 1 for radius 100, 2 for radius
    // 200.
    EXPECT_NEAR(lumieres.lumiereClipSol->scale3d.x, c.sol, 1e-3);
    EXPECT_NEAR(lumieres.lumiereClipSol->scale3d.y, c.sol, 1e-3);
    // In the steady cases the standing light keeps the ratio 1.5 whatever the radius and distance
    // scale. In the flickering cases the expected values depend on the distance scale.
    EXPECT_NEAR(lumieres.lumiereClipMobile->scale.x, c.debout, 1e-3);
    EXPECT_NEAR(lumieres.lumiereClipMobile->scale.y, c.debout, 1e-3);
  }
}

TEST_F(LumieresMobileTest, RecordShadowAndLightFollowTheMobileOnTheirLayers) {
  Mobile enregistrement = mobile(1, 30, 40);
  enregistrement.largeurOmbre = 62;
  enregistrement.lumiereMobile = LumiereEcrite{0xFFAA00, 100, 80, 0, 3, 15};
  MobileTRK& m = ajouter(enregistrement);
  const auto& l = m.lumieres;
  ASSERT_NE(l.clipOmbre.get(), nullptr);
  EXPECT_TRUE(dansCouche(l.clipOmbre.get(), monde->coucheOmbre()));
  // A 62 px shadow on a 124 px picture gives scale 0.5. The pivot (64, 15) is fixed whatever the
  // width.
  EXPECT_FLOAT_EQ(l.clipOmbre->scale3d.x, 0.5F) << "62 / 124";
  EXPECT_FLOAT_EQ(l.clipOmbre->pivot.x, 64);
  EXPECT_FLOAT_EQ(l.clipOmbre->pivot.y, 15);
  ASSERT_NE(l.lumiereClipSol.get(), nullptr);
  EXPECT_TRUE(dansCouche(l.lumiereClipSol.get(), monde->coucheLumSol()));
  EXPECT_TRUE(dansCouche(l.lumiereClipMobile.get(), monde->coucheLumMobileDynamique()));
  EXPECT_EQ(l.lumiereClipSol->tint, 0xFFAA00u);
  EXPECT_EQ(l.lumiereClipMobile->tint, 0xFFAA00u);
  // The record gives opacity in hundredths: 80 becomes 0.8.
  EXPECT_FLOAT_EQ(l.lumiereClipMobile->alpha, 0.8F);
  // Light shape 3 asks for the picture "fx/lum3.png".
  EXPECT_TRUE(imageDemandee("fx/lum3.png"));

  m.corrigerPosition(100, 50, true);
  image(16);
  for (const scene::Sprite3d* sol : {l.clipOmbre.get(), l.lumiereClipSol.get()}) {
    // Ground sprites take the mobile's virtual x and y as their x and z.
    EXPECT_FLOAT_EQ(sol->position3d.x, m.positionVirtuelle.x);
    EXPECT_FLOAT_EQ(sol->position3d.z, m.positionVirtuelle.y);
  }
  EXPECT_FLOAT_EQ(m.positionVirtuelle.x, 100);
  EXPECT_FLOAT_EQ(l.lumiereClipMobile->position.x, m.position.x);
  EXPECT_FLOAT_EQ(l.lumiereClipMobile->position.y, m.position.y);
  // The flicker takes the projection scale of the frame before: once the mobile stands still they agree.
  image(16);
  EXPECT_NEAR(l.lumiereClipMobile->scale.x, 1.5 * m.echelleDistance, 1e-5);

  recevoir("800F 00000001 01");  // the server hides it
  // Hiding by the server leaves the shadow attached but makes it invisible.
  EXPECT_FALSE(l.clipOmbre->visible);
  recevoir("800F 00000001 00");
  EXPECT_TRUE(l.clipOmbre->visible);
  // Taking the mobile off the scene detaches all three clips. Showing it again puts them back on
  // their own layers.
  monde->afficherMobile(m, false);
  EXPECT_FALSE(l.clipOmbre.attache());
  EXPECT_FALSE(l.lumiereClipSol.attache());
  EXPECT_FALSE(l.lumiereClipMobile.attache());
  monde->afficherMobile(m, true);
  EXPECT_TRUE(dansCouche(l.clipOmbre.get(), monde->coucheOmbre()));
  EXPECT_TRUE(dansCouche(l.lumiereClipMobile.get(), monde->coucheLumMobileDynamique()));

  // Removing the mobile empties all three layers it used.
  recevoir("8013 00000001");
  EXPECT_EQ(monde->coucheOmbre().childCount(), 0u);
  EXPECT_EQ(monde->coucheLumSol().childCount(), 0u);
  EXPECT_EQ(monde->coucheLumMobileDynamique().childCount(), 0u);
}

TEST_F(LumieresMobileTest, LightGoesUpAtOnceOnAShownMobileAndNeverOnALightOfTheBuffer) {
  MobileTRK& m = ajouter(mobile(1, 30, 40));
  EXPECT_EQ(m.lumieres.clipOmbre.get(), nullptr) << "no width, no shadow";
  // The mobile is already shown, so the light goes onto its layers at once, at the mobile's
  // position.
  m.ajouterLumiere(0xFF0000, 50);
  ASSERT_TRUE(dansCouche(m.lumieres.lumiereClipSol.get(), monde->coucheLumSol()));
  EXPECT_FLOAT_EQ(m.lumieres.lumiereClipSol->position3d.x, 30);
  EXPECT_FLOAT_EQ(m.lumieres.lumiereClipMobile->position.x, m.position.x);
  // One light sprite on each layer proves the old light was taken off before the new one went up.
  m.ajouterLumiere(0x00FF00, 80);
  EXPECT_EQ(monde->coucheLumSol().childCount(), 1u) << "the new light replaces the old one";
  EXPECT_EQ(monde->coucheLumMobileDynamique().childCount(), 1u);
  m.supprimerLumiere();
  EXPECT_EQ(monde->coucheLumSol().childCount(), 0u);
  EXPECT_EQ(monde->coucheLumMobileDynamique().childCount(), 0u);

  Mobile tampon = mobile(2, 0, 0);
  // A mobile drawn into the light buffer gets no light clips from its record, and leaves no
  // console line.
  tampon.lumiere = 1;  // drawn into the light buffer itself
  tampon.lumiereMobile = LumiereEcrite{};
  MobileTRK& lueur = ajouter(tampon);
  EXPECT_EQ(lueur.lumieres.lumiereClipSol.get(), nullptr);
  EXPECT_EQ(lueur.lumieres.lumiereClipMobile.get(), nullptr);
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(LumieresMobileTest, AuraGrowsFadesInTurnsAndIsReplacedOrTakenAway) {
  MobileTRK& m = ajouter(mobile(1, 30, 40));
  const std::size_t solAvant = monde->coucheSol().childCount();
  // Fields: mobile, aura type 2, radius 200 and the tint. Type 2 asks for "interface/zone/z2.png".
  recevoir("8032 00000001 02 00C8 0000FF00");  // type 2, radius 200, green
  scene::Sprite3d* aura = m.lumieres.clipAura.get();
  ASSERT_NE(aura, nullptr);
  EXPECT_TRUE(dansCouche(aura, monde->coucheSol()));
  EXPECT_EQ(aura->tint, 0x00FF00u);
  EXPECT_EQ(aura->blendMode, scene::BlendMode::Add);
  EXPECT_FLOAT_EQ(aura->alpha, 0) << "the first aura fades in";
  EXPECT_FLOAT_EQ(aura->scale3d.x, 0);
  EXPECT_FLOAT_EQ(aura->position3d.x, 30);
  EXPECT_FLOAT_EQ(aura->position3d.z, 40);
  EXPECT_TRUE(imageDemandee("interface/zone/z2.png"));
  struct Cas {
    double ms;  // frame length
    double echelle, alpha, rotation;
  };
  // Scale 0 to 200 / 200 over 1000 ms; opacity a tenth of the way to 0.7 and a turn of 0.001 per frame.
  const Cas cas[] = {
      {500, easeOutExpo(500, 0, 1, 1000), 0.07, 0.001},
      {500, 1, 0.07 + 0.063, 0.002},
      {500, 1, 0.133 + 0.0567, 0.003},
  };
  for (const auto& c : cas) {
    image(c.ms);
    EXPECT_NEAR(aura->scale3d.x, c.echelle, 1e-5);
    EXPECT_NEAR(aura->scale3d.y, c.echelle, 1e-5);
    EXPECT_NEAR(aura->alpha, c.alpha, 1e-5);
    EXPECT_NEAR(aura->rotation, c.rotation, 1e-6);
  }

  const float alpha = aura->alpha;
  // A replacement keeps one sprite on the layer. It starts at the old scale 1 and shrinks over
  // 1000 ms to 100 / 200 = 0.5.
  recevoir("8032 00000001 01 0064 00FF0000");  // radius 100, red: shrinks from 1 to 0.5
  aura = m.lumieres.clipAura.get();
  EXPECT_EQ(monde->coucheSol().childCount(), solAvant + 1);
  EXPECT_EQ(aura->tint, 0xFF0000u);
  EXPECT_FLOAT_EQ(aura->scale3d.x, 1);
  EXPECT_FLOAT_EQ(aura->alpha, alpha) << "a replacing aura does not fade in again";
  image(1000);
  EXPECT_FLOAT_EQ(aura->scale3d.x, 0.5F);

  // Radius 0 takes the aura away.
  recevoir("8032 00000001 01 0000 00000000");
  EXPECT_EQ(m.lumieres.clipAura.get(), nullptr);
  EXPECT_EQ(monde->coucheSol().childCount(), solAvant);
  recevoir("8032 00000001 01 0064 00FF0000");
  EXPECT_FLOAT_EQ(m.lumieres.clipAura->scale3d.x, 0) << "after none, it grows from nothing";
  EXPECT_FLOAT_EQ(m.lumieres.clipAura->alpha, 0);
  recevoir("8032 00000063 01 0064 00FF0000");  // unknown mobile
  // Removing the mobile also takes its aura off the ground layer. The unknown mobile before it
  // leaves no console line.
  recevoir("8013 00000001");
  EXPECT_EQ(monde->coucheSol().childCount(), solAvant);
  EXPECT_TRUE(erreursConsole().empty());
}

// Registers a still picture under effect code 56 before each weapon test.
class CouleurArmeTest : public LumieresMobileTest {
 protected:
  void SetUp() override {
    LumieresMobileTest::SetUp();
    EnregistrementClip lueur;
    lueur.image("@fx/lueur.png");
    auto donnees = lueur.lecture();
    LKSTrek::indexFX[56].clip = ClipAnim::lireEnregistrement(donnees);
  }
  static std::unique_ptr<ClipAnim> creatureSimple() {
    return std::make_unique<ClipAnim>(std::string_view("I#herbe.png"));
  }
  // Returns the first entry the creature wears in the slot, or null if it wears none.
  static const ClipAnim::ObjetEquipe* objet(const MobileTRK& m, const std::string& emplacement) {
    for (const auto& entree : m.creature()->listeObjetEquipe) {
      if (entree.emplacement == emplacement) return &entree;
    }
    return nullptr;
  }
};

TEST_F(CouleurArmeTest, WeaponGlowIsMadeOnceTintedAndWornInTheWeaponSlot) {
  MobileTRK& m = ajouter(mobile(1, 0, 0));
  m.defCreature(creatureSimple());
  // Colour 0 before any glow exists makes no glow.
  recevoir("806A 00000001 00000000");  // colour 0 before any glow: nothing
  EXPECT_EQ(m.fxArme, nullptr);
  recevoir("806A 00000001 00FF8800");
  ClipAnim* lueur = m.fxArme;
  ASSERT_NE(lueur, nullptr);
  ASSERT_NE(objet(m, "arme1"), nullptr);
  EXPECT_EQ(objet(m, "arme1")->objet, lueur);
  EXPECT_EQ(lueur->tint, 0xFF8800u);
  // The glow is placed at (20, 17) in the creature's weapon slot "arme1".
  EXPECT_FLOAT_EQ(lueur->position.x, 20);
  EXPECT_FLOAT_EQ(lueur->position.y, 17);
  // A new colour only retints the existing glow, so the slot holds one entry.
  recevoir("806A 00000001 000000FF");
  EXPECT_EQ(m.fxArme, lueur) << "made once";
  EXPECT_EQ(lueur->tint, 0x0000FFu);
  EXPECT_EQ(m.creature()->listeObjetEquipe.size(), 1u);
  // Colour 0 takes the glow out of the slot but keeps `fxArme`, which is worn again by the next
  // colour.
  recevoir("806A 00000001 00000000");
  EXPECT_FALSE(m.FXArmeEquipe);
  EXPECT_TRUE(m.creature()->listeObjetEquipe.empty());
  recevoir("806A 00000001 00FF8800");
  EXPECT_EQ(objet(m, "arme1")->objet, lueur) << "the same glow worn again";
  // A new creature: the glow comes back to the mobile rather than going with the old one.
  m.defCreature(creatureSimple());
  EXPECT_FALSE(m.FXArmeEquipe);
  recevoir("806A 00000001 00FF8800");
  EXPECT_EQ(objet(m, "arme1")->objet, lueur);
  recevoir("806A 00000063 00FF8800");  // unknown mobile

  MobileTRK& sansCreature = ajouter(mobile(2, 0, 0));
  // Without a creature the glow is made but stays unworn.
  recevoir("806A 00000002 00FF8800");
  EXPECT_NE(sansCreature.fxArme, nullptr) << "kept until there is a creature to wear it";
  EXPECT_FALSE(sansCreature.FXArmeEquipe);
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(CouleurArmeTest, RewardPosePlaysItsTwoAnimationsAndHoldsThePicture) {
  EnregistrementClip enregistrement;
  // A creature whose start animation runs 6 frames once, followed by a 30-frame looping reward
  // animation; both give priority 1.
  enregistrement.creature("perso/", 3).nom("statique").image("@statique.png");
  enregistrement.nom("recompensestart").animation("", false, 1).description(true, "rs", 6, false, {}, 1);
  enregistrement.enfant("@bras.png", 1).sequence(0, 6, {});
  enregistrement.nom("recompense").animation("", true, 1).description(true, "r", 30, true, {}, 1);
  enregistrement.enfant("@bras.png", 1).sequence(0, 30, {});
  auto donnees = enregistrement.lecture();
  MobileTRK& m = ajouter(mobile(1, 0, 0));
  m.defCreature(std::make_unique<ClipAnim>(donnees));
  // Sends message (128, 59) with the mobile and the picture link.
  const auto recompense = [this](std::int32_t mobile, const std::string& lien) {
    auto msg = MsgZelk::nv(128, 59);
    msg.e32(static_cast<std::uint32_t>(mobile)).eChaine(lien);
    recevoir(std::move(msg));
  };
  recompense(1, "recompenses/coffre.png");
  EXPECT_EQ(m.creature()->nomAnimEnCours, "recompensestart");
  EXPECT_EQ(m.creature()->codePriorite, 1);
  ASSERT_NE(objet(m, "objet"), nullptr);
  // The held picture is a sprite centred on its anchor.
  const auto* tenue = dynamic_cast<const scene::Sprite*>(objet(m, "objet")->objet);
  ASSERT_NE(tenue, nullptr);
  EXPECT_FLOAT_EQ(tenue->anchor.x, 0.5F);
  EXPECT_FLOAT_EQ(tenue->anchor.y, 0.5F);
  EXPECT_TRUE(imageDemandee("recompenses/coffre.png"));
  // The start animation's 100 ms has passed within the 150 ms, so the looping reward animation
  // runs with the same priority.
  image(150);  // six frames at 60 a second have played
  EXPECT_EQ(m.creature()->nomAnimEnCours, "recompense");
  EXPECT_EQ(m.creature()->codePriorite, 1);
  recompense(1, "recompenses/titre.png");
  EXPECT_EQ(m.creature()->listeObjetEquipe.size(), 1u) << "the slot is emptied first";

  MobileTRK& sansCreature = ajouter(mobile(2, 0, 0));
  // A mobile without a creature gets no children, and an unknown mobile leaves no console line.
  recompense(2, "recompenses/coffre.png");
  recompense(99, "recompenses/coffre.png");
  EXPECT_EQ(sansCreature.childCount(), 0u);
  EXPECT_TRUE(erreursConsole().empty());
}

}  // namespace
}  // namespace lks::test
