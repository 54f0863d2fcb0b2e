// Mobiles whose kind has a trailer after the base record: the trailer is read by the kind, and the
// record that follows in the same message is read from the right place.
#include <functional>
#include <typeinfo>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/AplatMobileTRK.hpp"
#include "game/_monde/_mobile/InfoFXBoucle.hpp"
#include "game/_monde/_mobile/types/MobileInterviewTRK.hpp"
#include "game/_monde/_mobile/types/MobileMarmiteTRK.hpp"
#include "game/_monde/_mobile/types/MobileTemoignageTRK.hpp"
#include "platform/scene/sprite.hpp"
#include "tests/game/_monde/monde_fixture.hpp"

namespace lks {
namespace {

using test::MondeTest;

// Adds nothing to the fixture but the suite name.
class TypesMobileTest : public MondeTest {};

// One mobile kind: its type byte, the hexadecimal trailer the kind reads after the base record,
// the exact class expected, and checks on that class.
struct CasType {
  const char* nom;
  std::uint8_t type;
  const char* trailer;  // hexadecimal
  const std::type_info* genre;
  std::function<void(MobileTRK&)> verifier;
};

TEST_F(TypesMobileTest, EachKindReadsItsTrailerInAListOfMobiles) {
  const CasType cas[] = {
      {"a plain creature has no trailer", 2, "", &typeid(MobileTRK), [](MobileTRK&) {}},
      {"a testimony: code 4, blinking after 5 s, fast after 8 s", 10, "04 00001388 00001F40",
       &typeid(MobileTemoignageTRK),
       [](MobileTRK& m) {
         auto& t = static_cast<MobileTemoignageTRK&>(m);
         EXPECT_EQ(t.codeTemoignage, 4);
         // The expected dates add the delays to 1000, the time the fixture's world reads when the
         // record is read.
         EXPECT_DOUBLE_EQ(t.dateClignotement, 1000 + 5000);
         EXPECT_DOUBLE_EQ(t.dateClignotementRapide, 1000 + 8000);
       }},
      {"a cooking pot has no trailer", 11, "", &typeid(MobileMarmiteTRK), [](MobileTRK&) {}},
      {"an interview zone: code 3, radius 300", 12, "03 012C", &typeid(MobileInterviewTRK),
       [](MobileTRK& m) {
         auto& z = static_cast<MobileInterviewTRK&>(m);
         EXPECT_EQ(z.codeTemoignage, 3);
         EXPECT_EQ(z.rayonInterview, 300);
         ASSERT_NE(z.effetProjection, nullptr);
         EXPECT_FLOAT_EQ(z.effetProjection->scale3d.x, 0.85F * 1.5F);
         EXPECT_NE(z.cercle, nullptr);
       }},
  };
  // Each kind runs in a new world. The second mobile's name and speed come out right only if the
  // first kind read exactly its trailer, no more and no fewer bytes.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    // (128, 2): two mobiles, each the own flag, the record with its trailer, then its speed.
    auto message = MsgZelk::nv(128, 2);
    message.e16(2);
    test::Mobile premier = test::mobile(5, 10, 20);
    premier.type = c.type;
    message.eBool(false);
    test::ecrireMobile(message, premier);
    // The trailer bytes go between the base record and the speed, where the kind reads them.
    for (const auto octet : octets(c.trailer)) message.e8(octet);
    message.e16(150);
    message.eBool(false);
    test::Mobile second = test::mobile(6, 30, 40);
    second.nom = "suivant";
    test::ecrireMobile(message, second);
    message.e16(90);
    recevoir(std::move(message));

    MobileTRK* m = monde->recupMobile(5);
    ASSERT_NE(m, nullptr);
    // The exact class must match; a subclass would not pass.
    EXPECT_EQ(typeid(*m), *c.genre);
    EXPECT_EQ(m->vitesseDeplacement, 150);
    c.verifier(*m);
    MobileTRK* suivant = monde->recupMobile(6);
    ASSERT_NE(suivant, nullptr);
    EXPECT_EQ(suivant->nom, "suivant");
    EXPECT_EQ(suivant->vitesseDeplacement, 90);
  }
}

TEST_F(TypesMobileTest, ATestimonyIsSteadyThenPulsesOnceThenTwiceASecond) {
  // The sine table is filled before any opacity is computed, and the check allows 2e-3 of error.
  Mathematiques::initialisationTableCosSin();
  const double d1 = 5000, d2 = 8000;
  // Opacity is steady at 1 before d1. After that it pulses, dipping to 0.4 halfway through each
  // period: one second long from d1, half a second from d2.
  struct {
    double t, attendu;
  } const cas[] = {
      {0, 1},     {4999, 1},  // steady until the first date
      {5000, 1},  {5250, 0.7}, {5500, 0.4}, {6000, 1},  // one period per second
      {8000, 1},  {8125, 0.7}, {8250, 0.4}, {8500, 1},  // then two
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(MobileTemoignageTRK::opaciteA(c.t, d1, d2), c.attendu, 2e-3);
  }
}

TEST_F(TypesMobileTest, TheIngredientFinderMarksTheNearestIngredientInReach) {
  MobileTRK& moi = ajouter(test::mobile(1, 0, 0), true);
  struct Ingredient {
    std::int32_t identifiant;
    std::uint8_t type;
    float x, y;
  };
  // 100 and 50 units away, and one at 212 units, beyond the finder's 200.
  for (const auto& i : {Ingredient{40, 100, 100, 0}, Ingredient{41, 101, 0, 50}, Ingredient{42, 102, 150, 150}}) {
    test::Mobile m = test::mobile(i.identifiant, i.x, i.y);
    m.type = i.type;
    // Types 100 to 102 make these mobiles ingredients.
    ajouter(m);
  }
  // lancementEffet fills info with this effect's per-frame and end callbacks.
  InfoFXBoucle info;
  info.code = EffetMobileTRK::CHERCHEUR_INGREDIENT;
  moi.effetGraphique.lancementEffet(info);
  ASSERT_TRUE(info.boucle);
  ASSERT_TRUE(info.fin);

  // One update with delta 1 marks 41, the nearest at 50 units, with markers chosen by its type
  // 101.
  info.boucle(0, 1);
  MobileTRK& proche = *monde->recupMobile(41);
  EXPECT_EQ(moi.effetGraphique.ingredientMarque, &proche);
  const EffetMobileTRK& marque = proche.effetGraphique;
  ASSERT_NE(marque.marqueur, nullptr);
  EXPECT_TRUE(marque.marqueur->visible);
  EXPECT_EQ(marque.marqueur->texture(), LKSTrek::recupTextureDistante("cuisto/i/101.png"));
  EXPECT_FLOAT_EQ(marque.marqueur->position.y, -40);
  EXPECT_EQ(marque.marqueurSol->texture(), LKSTrek::recupTextureDistante("cuisto/i/z101.png"));
  EXPECT_NEAR(marque.marqueurSol->euler.z, 0.01, 1e-6) << "the ground circle turns by delta / 100";

  proche.enCoursDeDeplacement = true;  // a walking ingredient is not found
  info.boucle(0, 1);
  EXPECT_EQ(moi.effetGraphique.ingredientMarque, monde->recupMobile(40));
  EXPECT_FALSE(marque.marqueur->visible);
  EXPECT_FALSE(marque.marqueurSol->visible);

  // 0x28 is mobile 40. With 41 walking and 42 out of reach, nothing is marked, yet the two
  // remaining ingredients stay listed.
  recevoir("80 13 00000028");  // the marked one leaves the world
  info.boucle(0, 1);
  EXPECT_EQ(moi.effetGraphique.ingredientMarque, nullptr);
  EXPECT_EQ(EffetMobileTRK::listeIngredient.size(), 2u);

  // Only the local player finds ingredients; codes other than -1 and -2 are drawn by clips.
  InfoFXBoucle autre;
  autre.code = EffetMobileTRK::CHERCHEUR_INGREDIENT;
  // A mobile other than the local player gets no per-frame callback for the finder.
  monde->recupMobile(42)->effetGraphique.lancementEffet(autre);
  InfoFXBoucle clip;
  // Code 5 fills neither callback.
  clip.code = 5;
  moi.effetGraphique.lancementEffet(clip);
  EXPECT_FALSE(autre.boucle);
  EXPECT_FALSE(clip.boucle || clip.fin);
}

}  // namespace
}  // namespace lks
