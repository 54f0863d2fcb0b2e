// The world's messages as the server writes them: each byte string makes the world call it names,
// with its values converted (angles in 1.5 degree steps, factors in thousandths, opacities in 255ths).
#include <cmath>
#include <functional>
#include <numbers>

#include "game/_monde/AplatMobileTRK.hpp"
#include "game/gameplay/armes/ArmeTRK.hpp"
#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "game/interfaces/ModuleChargementMondeTRK.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "tests/game/_monde/monde_fixture.hpp"

namespace lks {
namespace {

using test::MondeTest;

constexpr double kPi = std::numbers::pi;

// One table row: a name shown through SCOPED_TRACE, an optional setup, the message as hexadecimal
// text, and the checks. The checks receive the same mobile and world the message acted on.
struct Cas {
  const char* nom;
  // The loop calls it only when it is set. It runs after mobile 7 is in the world and before the
  // bytes arrive, so it can put the mobile or the world into the state a case must change.
  std::function<void(MobileTRK&, MondeTRK&)> avant;  // may be empty
  const char* octets;                                 // code first; mobile 7 stands at (100, 200)
  std::function<void(MobileTRK&, MondeTRK&)> verifier;
};

// Adds nothing to the fixture; it only gives these tests their suite name.
class ProtoMondeTest : public MondeTest {};

TEST_F(ProtoMondeTest, EachMessageMakesItsCallWithConvertedValues) {
  // Sets mobile 7 walking at angle 0, so the stop and teleport cases can show that their message
  // ends a walk already under way.
  const auto marche = [](MobileTRK& m, MondeTRK&) { m.deplacementVers(0); };
  const Cas cas[] = {
      {"walk at angle 60 goes down the screen", {}, "80 07 00000007 41200000 41A00000 3C",
       [](MobileTRK& m, MondeTRK&) {
         // Angle 60 in 1.5 degree steps is 90 degrees, pi/2. The server position takes the
         // message's (10, 20) in place of the fixture's (100, 200).
         EXPECT_FLOAT_EQ(m.positionServeur.x, 10);
         EXPECT_FLOAT_EQ(m.positionServeur.y, 20);
         EXPECT_TRUE(m.enCoursDeDeplacement);
         EXPECT_NEAR(m.angleDeplacement, kPi / 2, 1e-6);
       }},
      {"angle 255 stops where it says", marche, "80 07 00000007 41200000 41A00000 FF",
       [](MobileTRK& m, MondeTRK&) {
         // 255 is the no-direction angle: the walk started by the setup stops, yet the position in
         // the message is still applied.
         EXPECT_FALSE(m.enCoursDeDeplacement);
         EXPECT_FLOAT_EQ(m.positionServeur.y, 20);
       }},
      {"a correction moves only the server position", {}, "80 06 00000007 41200000 41A00000 00",
       [](MobileTRK& m, MondeTRK&) {
         // With the last byte 0, the drawn position keeps the fixture's x of 100 and only the
         // server's copy moves.
         EXPECT_FLOAT_EQ(m.positionServeur.x, 10);
         EXPECT_FLOAT_EQ(m.positionVirtuelle.x, 100);
       }},
      {"an immediate correction moves the drawn position too", {}, "80 06 00000007 41200000 41A00000 01",
       [](MobileTRK& m, MondeTRK&) {
         // With the last byte 1, the correction is immediate, so positionVirtuelle leaves 100 for
         // the message's 10.
         EXPECT_FLOAT_EQ(m.positionVirtuelle.x, 10);
         EXPECT_FLOAT_EQ(m.positionVirtuelle.y, 20);
       }},
      {"a walk to a target 10 units to the right", {}, "80 08 00000007 42C80000 43480000 42DC0000 43480000",
       [](MobileTRK& m, MondeTRK&) {
         // The walk goes from (100, 200) to (110, 200), straight along +x, which gives angle 0. It
         // is limited to the 10 units between the two points.
         EXPECT_TRUE(m.enCoursDeDeplacement);
         EXPECT_NEAR(m.angleDeplacement, 0, 1e-9);
         EXPECT_TRUE(m.distanceMaxActive);
         EXPECT_NEAR(m.distanceDeplacementRestant, 10, 1e-4);
       }},
      {"speed factors in thousandths", {}, "80 2E 00000007 01F4 00FA",
       [](MobileTRK& m, MondeTRK&) {
         // The factors travel as integers in thousandths: 500 becomes 0.5 and 250 becomes 0.25.
         EXPECT_DOUBLE_EQ(m.modificateurVitesseBase, 0.5);
         EXPECT_DOUBLE_EQ(m.modificateurVitesse, 0.25);
       }},
      {"the movement speed", {}, "80 03 00000007 00FA",
       [](MobileTRK& m, MondeTRK&) { EXPECT_EQ(m.vitesseDeplacement, 250); }},
      {"a teleport stops and places both positions", marche, "80 68 00000007 41200000 41A00000",
       [](MobileTRK& m, MondeTRK&) {
         // The setup had the mobile walking; after the teleport it stands still with both copies
         // of its position at (10, 20).
         EXPECT_FALSE(m.enCoursDeDeplacement);
         EXPECT_FLOAT_EQ(m.positionVirtuelle.x, 10);
         EXPECT_FLOAT_EQ(m.positionServeur.y, 20);
       }},
      {"facing left", {}, "80 26 00000007 00", [](MobileTRK& m, MondeTRK&) { EXPECT_FALSE(m.estVersLaDroite); }},
      {"death", {}, "80 09 00000007 01", [](MobileTRK& m, MondeTRK&) { EXPECT_TRUE(m.estMort); }},
      {"revival", [](MobileTRK& m, MondeTRK&) { m.declenchementMort(true); }, "80 5D 00000007",
       [](MobileTRK& m, MondeTRK&) { EXPECT_FALSE(m.estMort); }},
      {"hidden", {}, "80 0F 00000007 01", [](MobileTRK& m, MondeTRK&) { EXPECT_FALSE(m.visible); }},
      {"team change", {}, "80 81 00000007 01 00",
       [](MobileTRK& m, MondeTRK&) {
         EXPECT_TRUE(m.estUnAllie);
         EXPECT_FALSE(m.estUnEnnemi);
       }},
      {"combat stance", {}, "80 1F 00000007 01", [](MobileTRK& m, MondeTRK&) { EXPECT_TRUE(m.estEnCombat); }},
      {"a sword of 16 bytes in the right hand", {}, "80 27 00000007 01 0005 03 02 01 00 000001F4 0000 00 00 00 01",
       [](MobileTRK& m, MondeTRK&) {
         // The ASSERT stops the case before the pointer is read if the hand stayed empty. The
         // weapon goes to the right hand only, so the left stays unset.
         ASSERT_TRUE(m.mainDroite);
         EXPECT_EQ(m.mainDroite->identifiant, 5);
         EXPECT_EQ(m.mainDroite->nombreChargeMax, 3);
         EXPECT_EQ(m.mainDroite->tempsIncantation, 500);
         EXPECT_EQ(m.mainDroite->nomAnim, "attaque");
         EXPECT_FALSE(m.mainGauche);
       }},
      {"a left-hand weapon with a posture", {},
       "80 27 00000007 05 0006 01 01 00 01 00000000 0000 01 0003 617263 02 01 02 00 00",
       [](MobileTRK& m, MondeTRK&) {
         // The attack animations are kept in the order they arrive.
         ASSERT_TRUE(m.mainGauche);
         EXPECT_EQ(m.mainGauche->listeAnimAttaque, (std::vector<std::uint8_t>{1, 2}));
         EXPECT_EQ(m.mainGauche->nomAnim, "arc_attaqueG");
       }},
      {"weapon kind 0 empties the hand",
       [](MobileTRK& m, MondeTRK&) { m.equiperArme(std::make_unique<ArmeTRK>(), true); }, "80 27 00000007 00 01",
       [](MobileTRK& m, MondeTRK&) { EXPECT_FALSE(m.mainDroite); }},
      {"a jump of apex 100 over one second", {},
       "80 1A 00000007 0000 0000 0064 0000 03E8 0064 0000 0000 00 00 00",
       [](MobileTRK& m, MondeTRK&) {
         // Halfway through the 1000 ms projection, its height equals the apex, 100.
         EXPECT_TRUE(m.projectionEnCours);
         EXPECT_DOUBLE_EQ(m.dureeProjection, 1000);
         EXPECT_NEAR(m.hauteurProjectionA(0.5), 100, 1e-9);
       }},
      {"an animation without a next one reads nothing more", {}, "80 0B 00000007 01 02 0064 00",
       [](MobileTRK&, MondeTRK&) {}},
      {"a ground sprite added", {},
       "80 36 00000007 0008 6D61726B2E706E67 0009 0000 0000 01 00 0032 0064 0064 0064 0000",
       [](MobileTRK& m, MondeTRK& monde) {
         // The size ASSERT guards the [0] below. The sprite is anchored at its bottom centre,
         // (0.5, 1), and hangs on the world's ground layer.
         ASSERT_EQ(m.listeAplatMobile().size(), 1u);
         const AplatMobileTRK& aplat = *m.listeAplatMobile()[0];
         EXPECT_EQ(aplat.identifiant, 9);
         EXPECT_EQ(aplat.alpha, 0);
         EXPECT_FLOAT_EQ(aplat.anchor.x, 0.5F);
         EXPECT_FLOAT_EQ(aplat.anchor.y, 1.0F);
         EXPECT_EQ(aplat.parent(), &monde.coucheSol());
       }},
      {"removed from the world", {}, "80 13 00000007",
       [](MobileTRK&, MondeTRK& monde) { EXPECT_EQ(monde.recupMobile(7), nullptr); }},
      {"a shake without origin", {}, "80 10 05 00C8 00",
       [](MobileTRK&, MondeTRK& monde) { EXPECT_TRUE(monde.infoCamera.tremblementEnCours()); }},
      {"a shake with an origin it does not use", {}, "80 10 05 00C8 01 41200000 41A00000",
       [](MobileTRK&, MondeTRK& monde) { EXPECT_TRUE(monde.infoCamera.tremblementEnCours()); }},
      {"a ground-only flash", {}, "80 23 0064 00C8 0032 00FF0000 02",
       [](MobileTRK&, MondeTRK& monde) {
         // The message's last byte picks the layers: this flash lights only the ground layer,
         // adding one child there and none to the dynamic mobile light layer.
         EXPECT_EQ(monde.coucheLumSol().childCount(), 1u);
         EXPECT_EQ(monde.coucheLumMobileDynamique().childCount(), 0u);
       }},
      {"a debugging line", {}, "80 58 00000001 0000002A 0000 0000 000A 0000 00FF0000",
       [](MobileTRK&, MondeTRK& monde) { EXPECT_EQ(monde.coucheDessin().childCount(), 1u); }},
      {"a debugging circle", {}, "80 59 00000001 0000002B 000A 0014 0005 0000FF00",
       [](MobileTRK&, MondeTRK& monde) { EXPECT_EQ(monde.coucheDessin().childCount(), 1u); }},
      {"a circle of no radius draws nothing", {}, "80 59 00000001 0000002B 000A 0014 FFFB 0000FF00",
       [](MobileTRK&, MondeTRK& monde) { EXPECT_EQ(monde.coucheDessin().childCount(), 0u); }},
      {"the widest circle's picture stays small", {}, "80 59 00000001 0000002B 000A 0014 7FFF 0000FF00",
       [](MobileTRK&, MondeTRK& monde) {
         // 32767 is the largest signed 16-bit radius. The circle's texture stays at most 512
         // pixels wide, while the sprite is stretched to the full diameter within a pixel.
         ASSERT_EQ(monde.coucheDessin().childCount(), 1u);
         const auto& cercle = static_cast<const scene::Sprite&>(monde.coucheDessin().childAt(0));
         EXPECT_LE(cercle.texture()->width(), 512);
         EXPECT_NEAR(cercle.width(), 2 * 32767, 1);
       }},
      {"two server position markers, one with a direction", {},
       "70 01 0002 41200000 41A00000 0A 14 00 42C80000 43480000 05 05 01 01 00000000",
       [](MobileTRK&, MondeTRK& monde) { EXPECT_EQ(monde.camera3D().childCount(), 6u + 2u); }},
      {"markers replace the previous ones", [](MobileTRK&, MondeTRK& monde) {
         // Adds one marker through debugPosServeur directly, its body without the code bytes. The
         // world's camera3D holds six children before any marker and each marker adds one, so the
         // empty list that follows must take this marker away.
         MsgZelk marqueur(MondeTest::octets("0001 41200000 41A00000 0A 14 00"));
         monde.debugPosServeur(marqueur);
       },
       "70 01 0000", [](MobileTRK&, MondeTRK& monde) { EXPECT_EQ(monde.camera3D().childCount(), 6u); }},
      {"a debugging line removed",
       [](MobileTRK&, MondeTRK& monde) { monde.afficherLigneDebug(42, 0, 0, 10, 0, 0xFF0000); },
       "80 5A 00000001 0000002A", [](MobileTRK&, MondeTRK& monde) { EXPECT_EQ(monde.coucheDessin().childCount(), 0u); }},
  };
  // Each row runs on a new world with mobile 7 at (100, 200). The setup runs after the mobile
  // exists and before the bytes. An empty verifier, as in the animation case whose trailing zero
  // flag ends the message, relies on the console check below.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    MobileTRK& mobile = ajouter(test::mobile(7, 100, 200));
    if (c.avant) c.avant(mobile, *monde);
    recevoir(c.octets);
    // The reference to mobile 7 is passed even after a removal message, so the removal case's
    // checks look only at the world.
    c.verifier(mobile, *monde);
    // Any console error fails the row, including a read past the end of a message.
    EXPECT_EQ(erreursConsole(), std::vector<std::string>{});
  }
}

// The options message is read in full: colours, one light rectangle, four water speeds and two
// track entries, each entry as a length and its text.
TEST_F(ProtoMondeTest, WorldOptionsAreStored) {
  // spawn (0, 0), background 0x102030, light 0x404040, one rectangle (10, 20, 100 x 200, 0xFF8800,
  // margin 50), canopy 0x112233, water 0x0000FF, speeds 1, -2, 3, 4, tracks "one" and "two#0.5".
  recevoir("80 25 00000000 00000000 00102030 00404040 00000001 0000000A 00000014 00000064 000000C8 00FF8800 0032"
           " 00112233 000000FF 0001 FFFE 0003 0004 02 0003 6F6E65 0007 74776F23302E35");
  EXPECT_EQ(monde->couleurFond, 0x102030u);
  EXPECT_EQ(monde->lumiereMonde, 0x404040u);
  ASSERT_EQ(monde->rectanglesLumiereMonde.size(), 1u);
  const auto& r = monde->rectanglesLumiereMonde[0];
  EXPECT_EQ(std::tie(r.x, r.y, r.largeur, r.hauteur, r.couleur, r.marge),
            std::make_tuple(10, 20, 100, 200, 0xFF8800u, std::int16_t{50}));
  // couleurCanopee is static on MondeTRK, so it is read through the class rather than through this
  // world.
  EXPECT_EQ(MondeTRK::couleurCanopee, 0x112233u);
  EXPECT_EQ(monde->couleurEau, 0x0000FFu);
  // The water speeds are stored with their signs reversed: 1, -2, 3, 4 on the wire become -1, 2,
  // -3, -4.
  EXPECT_EQ(monde->vitesseEau, (std::array<double, 4>{-1, 2, -3, -4}));
  // The map's tracks follow the two that every map plays.
  ASSERT_EQ(monde->listeMusique.size(), 4u);
  EXPECT_EQ(monde->listeMusique[0].lien, "musique/lkstrk_musique2");
  // A track with no '#' plays at volume 1. "two#0.5" splits at the '#' into the address "two" and
  // the volume 0.5.
  EXPECT_EQ(monde->listeMusique[2].lien, "one");
  EXPECT_EQ(monde->listeMusique[2].volume, 1);
  EXPECT_EQ(monde->listeMusique[3].lien, "two");
  EXPECT_EQ(monde->listeMusique[3].volume, 0.5);
}

// Two walk messages, framed back to back, reach the socket in one read. The first names the
// unknown mobile 99, whose handler leaves its fields unread, yet the framing still lets the second
// apply to mobile 7 without logging an error.
TEST_F(ProtoMondeTest, AMessageForAnUnknownMobileLeavesTheNextOneOfTheSameSocketMessageToApply) {
  ajouter(test::mobile(7, 100, 200));
  // The port, the connection and the opening of the recorded socket come before receive, which
  // hands raw bytes to the module as the server would.
  module.defPorts({5555});
  module.connexion();
  reseau.last().open();
  std::vector<std::uint8_t> flux;
  // The unknown mobile 99's walk carries fields the handler never reads.
  for (const char* octets : {"80 07 00000063 41200000 41A00000 3C", "80 07 00000007 41200000 41A00000 3C"}) {
    // trameServeur wraps each message in the server's framing so the two can be joined in one
    // buffer.
    const auto trame = test::trameServeur(MsgZelk(MondeTest::octets(octets)));
    flux.insert(flux.end(), trame.begin(), trame.end());
  }
  reseau.last().receive(flux);
  const MobileTRK& mobile = *monde->recupMobile(7);
  EXPECT_FLOAT_EQ(mobile.positionServeur.x, 10);
  EXPECT_TRUE(mobile.enCoursDeDeplacement);
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(ProtoMondeTest, CodesWhoseOwnerIsNotBuiltAreDroppedAsUnknown) {
  module.defPorts({5555});
  module.connexion();
  reseau.last().open();
  // (128, 18) has no handler at all.
  reseau.last().receive(test::trameServeur(MsgZelk(MondeTest::octets("80 12 00000007"))));
  // The unknown code is logged once, both as hexadecimal and as its two bytes.
  EXPECT_EQ(erreursConsole(), (std::vector<std::string>{"Reception message inconnu : 0x8012 (128, 18)"}));
}

// The list announces two decorations but carries only the first in full.
TEST_F(ProtoMondeTest, ACutSectorListKeepsTheRecordsReadBeforeTheCut) {
  auto message = MsgZelk::nv(128, 112);
  message.e16(2);
  test::ecrireAplat(message, 40, 1, 10, 10);
  message.e32(41).e16(1);  // the second decoration stops after its sort index
  // The read throws ErreurZelk at the cut, after decoration 40 has already joined the world.
  EXPECT_THROW(recevoir(std::move(message)), ErreurZelk);
  EXPECT_NE(monde->recupAplat(40), nullptr);
  EXPECT_EQ(monde->recupAplat(41), nullptr);
  EXPECT_EQ(monde->nombreAplat(), 1u);
}

TEST_F(ProtoMondeTest, ACutOwnMobileRecordLeavesNoReferenceToIt) {
  auto message = test::nouveauMobile(test::mobile(3, 10, 10), true);
  // Keeps the first 20 bytes of an own-mobile record, enough to start reading it but not to
  // finish.
  MsgZelk coupe(std::span(message.octets()).first(20));
  EXPECT_THROW(recevoir(std::move(coupe)), ErreurZelk);
  // After the throw there is no mobile 3, no player pointer and no camera target, so nothing
  // points at a half-built mobile.
  EXPECT_EQ(monde->recupMobile(3), nullptr);
  EXPECT_EQ(MobileTRK::joueurPrincipal, nullptr);
  EXPECT_EQ(monde->infoCamera.cible, nullptr);
}

TEST_F(ProtoMondeTest, TheLoadingStepIsQueuedAndTheMapEndsIt) {
  // "80 6F" queues the world loading step, which stays unfinished until the map message (128, 4)
  // arrives.
  recevoir("80 6F");
  auto* module = InterfaceChargementTRK::recupModule<ModuleChargementMondeTRK>();
  ASSERT_NE(module, nullptr);
  EXPECT_FALSE(module->estTermine);
  recevoir("80 04 00000000 0000");
  EXPECT_TRUE(module->estTermine);
}

TEST_F(ProtoMondeTest, TintMessagesReachDecorations) {
  auto message = MsgZelk::nv(128, 20);
  test::ecrireAplat(message, 40, 1, 10, 10);
  recevoir(std::move(message));
  // Decoration 40 is 0x28 in these messages. Opacity FF gives 1 and 00 gives 0; at 0 the
  // decoration still exists, and only (128, 21) removes it.
  recevoir("80 17 00000028 00FF0000 FF");
  EXPECT_EQ(monde->recupAplat(40)->tint, 0xFF0000u);
  EXPECT_EQ(monde->recupAplat(40)->alpha, 1);
  recevoir("80 17 00000028 0000FF00 00");
  EXPECT_EQ(monde->recupAplat(40)->alpha, 0);
  EXPECT_NE(monde->recupAplat(40), nullptr);
  recevoir("80 15 00000028");
  EXPECT_EQ(monde->recupAplat(40), nullptr);
}

}  // namespace
}  // namespace lks
