// Weapon records as the server packs them, read into the kind their first byte names.
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "game/gameplay/armes/TypesArmeTRK.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"
#include "tests/shared/octets.hpp"

namespace lks {
namespace {

// One weapon case: the record as hex text, the dynamic type recupArme must return (null when it
// must return nothing), and extra checks on the weapon it returns.
struct CasArme {
  const char* nom;
  const char* octets;  // the record, then one sentinel byte AB that must stay unread
  const std::type_info* genre;  // none when no weapon comes out
  std::function<void(const ArmeTRK&)> verifier;
};

// Kind, identifier 0x0102, charges 3 of max 5 with 1 locked, overcharge, cast time, sound library 7.
#define RECORD_COMMUN(type, temps) type " 0102 05 03 01 01 " temps " 0007"

TEST(RecupArme, ReadsEachKindWithTheRecordOverItsDefaults) {
  // For cases where the type check alone is enough.
  const auto rien = [](const ArmeTRK&) {};
  const CasArme cas[] = {
      {"kind 0 is one byte and no weapon", "00 AB", nullptr, rien},
      {"kind 1 is a sword", RECORD_COMMUN("01", "000001F4") " 00 00 00 AB", &typeid(ArmeEpee),
       [](const ArmeTRK& a) {
         // Header fields as RECORD_COMMUN lays them out: kind 1, identifier 0x0102, max 5, current
         // 3, lock 1, overcharge on, cast time 0x1F4 = 500, sound library 7.
         EXPECT_EQ(a.type, 1);
         EXPECT_EQ(a.identifiant, 0x0102);
         EXPECT_EQ(a.nombreChargeMax, 5);
         EXPECT_EQ(a.chargeEnCours, 3);
         EXPECT_EQ(a.verrouillageEnCours, 1);
         EXPECT_TRUE(a.peutSurcharger);
         EXPECT_EQ(a.tempsIncantation, 500);
         EXPECT_EQ(a.codeBibliothequeSon, 7);
         // The record's three trailing zero bytes leave the posture unset, the attack list empty
         // and the appearance absent.
         EXPECT_FALSE(a.posture);
         EXPECT_TRUE(a.listeAnimAttaque.empty());
         EXPECT_FALSE(a.apparence);
       }},
      {"kind 2 is a sword too", RECORD_COMMUN("02", "00000000") " 00 00 00 AB", &typeid(ArmeEpee), rien},
      {"kind 3 is a dagger that acts as a sword", RECORD_COMMUN("03", "00000000") " 00 00 00 AB", &typeid(ArmeDague),
       [](const ArmeTRK& a) { EXPECT_NE(dynamic_cast<const ArmeEpee*>(&a), nullptr); }},
      {"kind 4 is a shield", RECORD_COMMUN("04", "00000000") " 00 00 00 AB", &typeid(ArmeBouclier), rien},
      {"kind 5 is a bow with a posture and two attacks",
       RECORD_COMMUN("05", "00000000") " 01 0003 617263 02 07 09 00 AB", &typeid(ArmeArc),
       [](const ArmeTRK& a) {
         EXPECT_EQ(a.posture, "arc");
         EXPECT_EQ(a.listeAnimAttaque, (std::vector<std::uint8_t>{7, 9}));
       }},
      {"a bandage keeps the record's cast time over its own 1000", RECORD_COMMUN("06", "000001F4") " 00 00 00 AB",
       &typeid(ArmeBandage), [](const ArmeTRK& a) { EXPECT_EQ(a.tempsIncantation, 500); }},
      {"a bandage record of cast time 0 acts at once", RECORD_COMMUN("06", "00000000") " 00 00 00 AB",
       &typeid(ArmeBandage), [](const ArmeTRK& a) { EXPECT_EQ(a.tempsIncantation, 0); }},
      {"kind 100 is the cook's add tool", RECORD_COMMUN("64", "00000000") " 00 00 00 AB", &typeid(ArmeCuistoAjout),
       rien},
      {"kind 101 is the cook's remove tool", RECORD_COMMUN("65", "00000000") " 00 00 00 AB",
       &typeid(ArmeCuistoSuppr), rien},
      {"an unknown kind is a plain weapon that still reads its whole record",
       RECORD_COMMUN("07", "00000000") " 00 01 02 00 AB", &typeid(ArmeTRK),
       [](const ArmeTRK& a) {
         // The kind byte is kept as read even though no subclass matches it, and the record's tail
         // still yields one attack, 2.
         EXPECT_EQ(a.type, 7);
         EXPECT_EQ(a.listeAnimAttaque, (std::vector<std::uint8_t>{2}));
       }},
      {"an appearance element with one piece in the right hand",
       RECORD_COMMUN("01", "00000000") " 00 00 01 0102 FE 01 0005 61726D6531 FFF6 0014 03 AB", &typeid(ArmeEpee),
       [](const ArmeTRK& a) {
         // ASSERT stops the lambda before a missing appearance is dereferenced.
         ASSERT_TRUE(a.apparence);
         EXPECT_EQ(a.apparence->identifiant, 0x0102);
         // The order byte FE reads as signed, giving -2; the piece's FFF6 and 0014 likewise give
         // -10 and 20.
         EXPECT_EQ(a.apparence->ordre, -2);
         ASSERT_EQ(a.apparence->listeMorceaux.size(), 1u);
         const MorceauLook attendu{"arme1", 0x0102, -10, 20, 3};
         EXPECT_EQ(a.apparence->listeMorceaux[0], attendu);
       }},
  };
  // Each case parses its own buffer from the start, so no case depends on another.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto donnees = test::hexChamps(c.octets);
    ChaineOctet msg(donnees);
    const auto arme = OutilsArmeTRK::recupArme(msg, nullptr);
    // Checked before the type, so even kind 0, which yields no weapon, must consume exactly its
    // one byte and leave the sentinel next.
    EXPECT_EQ(msg.l8(), 0xAB) << "the record ends where its layout says";
    if (!c.genre) {
      EXPECT_FALSE(arme);
      continue;
    }
    ASSERT_TRUE(arme);
    // typeid of the object gives its exact dynamic type, so a dagger does not match
    // typeid(ArmeEpee); the dagger case checks its sword base with dynamic_cast instead.
    EXPECT_EQ(typeid(*arme), *c.genre);
    c.verifier(*arme);
  }
}


}  // namespace
}  // namespace lks
