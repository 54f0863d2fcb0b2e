// The start-up data (128, 0) and the clip cache message (128, 120), from hand-written bytes.
#include "game/_lksTrek/DonneesInitialisationTRK.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/interfaces/InterfaceChargementTRK.hpp"
#include "game/interfaces/ModuleChargementImageClipAnimTRK.hpp"
#include "platform/dom/native/native_document.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks {
namespace {

using Octets = std::vector<std::uint8_t>;

void ajouter(Octets& o, const Octets& autres) { o.insert(o.end(), autres.begin(), autres.end()); }
Octets texte(const std::string& t) {
  // Two-byte big-endian length, then the characters; "course" gives 0, 6 followed by its six
  // letters.
  Octets o{static_cast<std::uint8_t>(t.size() >> 8), static_cast<std::uint8_t>(t.size() & 0xFF)};
  for (const char c : t) o.push_back(static_cast<std::uint8_t>(c));
  return o;
}
// A picture clip record showing `nom`, without anchor.
Octets image(const std::string& nom) {
  Octets o{0xFF, 0xFF, 73};
  ajouter(o, texte(nom));
  o.push_back(0);
  return o;
}

// The message: code, then the section compressed with its length.
MsgZelk message(std::uint8_t bas, const Octets& section) {
  // The section is compressed into a (128, bas) message, and its bytes are read back into a new
  // message. l16 consumes the code, so the handler starts at the compressed section, as it would
  // for a message from the socket.
  ChaineOctet brut{std::span<const std::uint8_t>(section)};
  MsgZelk m = MsgZelk::nv(128, bas);
  m.eChaineOctetCompresse(brut);
  MsgZelk lu{m.octets()};
  lu.l16();
  return lu;
}

class DonneesInitialisationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::VirtualClock::reset(1000);
    dom::NativeDocument::reset();
    platform::ConsoleRecord::clear();
    ClipAnim::reinitialiser();
    InterfaceChargementTRK::detruire();
    // The animation and sound indexes are seeded with an entry 99, so a refused message can be
    // seen to leave them as they were.
    LKSTrek::indexAnimation = {{99, "avant"}};
    LKSTrek::indexFX.clear();
    LKSTrek::indexMonstre.clear();
    LKSTrek::indexSon = {{99, "avant"}};
    LKSTrek::indexVetement.clear();
  }
  void TearDown() override {
    InterfaceChargementTRK::detruire();
    LKSTrek::indexFX.clear();
    LKSTrek::indexMonstre.clear();
    LKSTrek::indexVetement.clear();
    ClipAnim::reinitialiser();
  }

  static Octets donneesDemo() {
    // The layout by section: a one-byte animation count, then for each animation a one-byte id and
    // its name. Then come two-byte counts and ids for effects, creatures, sounds and clothing.
    Octets o{2, 1};
    ajouter(o, texte("attaque1"));
    o.push_back(7);
    ajouter(o, texte("course"));
    o.insert(o.end(), {0, 2});  // two effects
    o.insert(o.end(), {0, 36});
    ajouter(o, texte("fx-coup"));
    ajouter(o, image("@coup.png"));
    // 0xFF 0xFB read as a signed 16-bit value is -5, and 0, 200 is 200.
    o.insert(o.end(), {1, 1, 0xFF, 0xFB, 0, 200});  // orientable, stretchable from −5, 200 wide
    o.insert(o.end(), {0, 9});
    ajouter(o, texte(""));
    ajouter(o, image("@point.png"));
    o.insert(o.end(), {0, 0});  // neither: nothing more follows
    o.insert(o.end(), {0, 1, 0, 1});  // one creature, number 1
    ajouter(o, texte("perso"));
    ajouter(o, image("@perso.png"));
    o.insert(o.end(), {0, 2, 0, 4});  // two sounds
    ajouter(o, texte("pas/herbe1"));
    // 0x01 0x2C is 300, which gives the {300, "epee"} sound.
    o.insert(o.end(), {1, 0x2C});
    ajouter(o, texte("epee"));
    o.insert(o.end(), {0, 1, 0, 100, 0, 100, 0xFE, 1});  // one clothing: 100, element 100 of order −2, one piece
    ajouter(o, texte("tete"));
    // 0xFF 0xF0 read as a signed 16-bit value is -16.
    o.insert(o.end(), {0, 24, 0xFF, 0xF0, 3});  // at (24, −16), order 3
    return o;
  }
};

TEST_F(DonneesInitialisationTest, FillsTheFiveIndexesAndTheCacheThenQueuesThePictureStep) {
  auto m = message(0, donneesDemo());
  DonneesInitialisationTRK::receptionInitialisation(m);

  EXPECT_EQ(LKSTrek::indexAnimation, (std::map<int, std::string>{{1, "attaque1"}, {7, "course"}}));
  ASSERT_EQ(LKSTrek::indexFX.size(), 2u);
  const InfoFX& coup = LKSTrek::indexFX.at(36);
  EXPECT_EQ(coup.identifiant, 36);
  EXPECT_TRUE(coup.orientable);
  EXPECT_TRUE(coup.etirable);
  EXPECT_EQ(coup.decalageEtirement, -5);
  EXPECT_EQ(coup.largeur, 200);
  ASSERT_NE(coup.clip, nullptr);
  EXPECT_EQ(coup.clip->codeAffichage, "@coup.png");
  const InfoFX& point = LKSTrek::indexFX.at(9);
  EXPECT_FALSE(point.orientable);
  EXPECT_FALSE(point.etirable);
  EXPECT_EQ(point.decalageEtirement, 0);
  EXPECT_EQ(point.largeur, 0);
  ASSERT_EQ(LKSTrek::indexMonstre.size(), 1u);
  EXPECT_EQ(LKSTrek::indexMonstre.at(1)->codeAffichage, "@perso.png");
  EXPECT_EQ(LKSTrek::indexSon, (std::map<int, std::string>{{4, "pas/herbe1"}, {300, "epee"}}));
  ASSERT_EQ(LKSTrek::indexVetement.size(), 1u);
  const ElementLook& bonnet = LKSTrek::indexVetement.at(100);
  EXPECT_EQ(bonnet.identifiant, 100);
  EXPECT_EQ(bonnet.ordre, -2);
  EXPECT_EQ(bonnet.listeMorceaux, (std::vector<MorceauLook>{{"tete", 100, 24, -16, 3}}));

  // Entries with a code are cached as well; the cached ones are their own copies.
  EXPECT_EQ(ClipAnim::indexCacheClipAnim.count("fx-coup"), 1u);
  EXPECT_EQ(ClipAnim::indexCacheClipAnim.count("perso"), 1u);
  // The effect with an empty code is indexed but not cached.
  EXPECT_EQ(ClipAnim::indexCacheClipAnim.count(""), 0u);
  EXPECT_NE(ClipAnim::indexCacheClipAnim.at("fx-coup").get(), coup.clip.get());

  // A non-null module shows the picture-loading step was added to the loading screen.
  EXPECT_NE(InterfaceChargementTRK::recupModule<ModuleChargementImageClipAnimTRK>(), nullptr);
}

TEST_F(DonneesInitialisationTest, AMessageThatStopsShortChangesNoIndex) {
  const Octets demo = donneesDemo();
  // Cut in each effect, in the sounds and in the clothing.
  for (const std::size_t longueur : {std::size_t{40}, std::size_t{70}, demo.size() - 20, demo.size() - 1}) {
    auto m = message(0, Octets(demo.begin(), demo.begin() + static_cast<std::ptrdiff_t>(longueur)));
    EXPECT_THROW(DonneesInitialisationTRK::receptionInitialisation(m), ErreurZelk) << longueur;
    EXPECT_EQ(LKSTrek::indexAnimation, (std::map<int, std::string>{{99, "avant"}})) << longueur;
    EXPECT_EQ(LKSTrek::indexSon, (std::map<int, std::string>{{99, "avant"}})) << longueur;
    EXPECT_TRUE(LKSTrek::indexFX.empty()) << longueur;
    EXPECT_TRUE(ClipAnim::indexCacheClipAnim.empty()) << longueur;
    EXPECT_EQ(InterfaceChargementTRK::recupModule<ModuleChargementImageClipAnimTRK>(), nullptr) << longueur;
  }
}

TEST_F(DonneesInitialisationTest, TheCacheMessageKeepsEveryGoodRecordAndDropsABadOne) {
  struct Entree {
    std::string code;
    Octets enregistrement;
  };
  // The length prefix 0, 9 promises nine characters, but only one follows.
  const Octets tronque = {0xFF, 0xFF, 73, 0, 9, '@'};  // its name stops short
  const std::vector<Entree> entrees = {
      {"a", image("@a.png")}, {"", image("@ignore.png")}, {"b", tronque}, {"c", image("@c.png")}};
  // The section is a two-byte count, then for each entry a code text, a four-byte big-endian
  // record length and the record itself.
  Octets section{0, static_cast<std::uint8_t>(entrees.size())};
  for (const auto& e : entrees) {
    ajouter(section, texte(e.code));
    const auto n = static_cast<std::uint32_t>(e.enregistrement.size());
    section.insert(section.end(), {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                                   static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
    ajouter(section, e.enregistrement);
  }
  auto m = message(120, section);
  DonneesInitialisationTRK::receptionCachePicto(m);

  // "a" and "c" are kept, the empty code is skipped, and "b" fails to parse. Its failure does not
  // stop the records after it.
  ASSERT_EQ(ClipAnim::indexCacheClipAnim.size(), 2u);
  EXPECT_EQ(ClipAnim::indexCacheClipAnim.at("a")->codeAffichage, "@a.png");
  EXPECT_EQ(ClipAnim::indexCacheClipAnim.at("c")->codeAffichage, "@c.png");
  bool erreurNommee = false;
  for (const auto& ligne : platform::ConsoleRecord::lines()) erreurNommee |= ligne.text.starts_with("[b]");
  EXPECT_TRUE(erreurNommee) << "the console names the dropped record";
}

TEST_F(DonneesInitialisationTest, TheDemoDataFileFillsEveryIndexWithoutAnError) {
  std::ifstream fichier(LKS_CONTENT_DIR "/ressources/data.bin", std::ios::binary);
  const Octets octets{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
  ASSERT_GT(octets.size(), 2u) << "the demo content has not been built";
  // The library address is set so that clips built from the file resolve their pictures; no HTTP
  // answers are registered.
  ClipAnim::defBibliotheque("http://127.0.0.1:8080/lkstrk/", "1.2.1");  // pictures are not served here
  MsgZelk m{std::span<const std::uint8_t>(octets)};
  // The file begins with the (128, 0) code, which is read off before the handler, as for a
  // received message.
  ASSERT_EQ(m.l16(), MsgZelk::fusionCode(128, 0));
  DonneesInitialisationTRK::receptionInitialisation(m);

  // Any console line at all fails the test, so the built content must parse without one logged
  // error.
  for (const auto& ligne : platform::ConsoleRecord::lines()) ADD_FAILURE() << ligne.text;
  EXPECT_EQ(LKSTrek::indexAnimation.at(7), "course");
  EXPECT_GE(LKSTrek::indexFX.size(), 10u);
  EXPECT_TRUE(LKSTrek::indexFX.at(37).etirable);
  // The player's creature, with its running animation and its stunned posture.
  const ClipAnim& perso = *LKSTrek::indexMonstre.at(1);
  EXPECT_EQ(perso.typeClip, 'C');
  for (const char* nom : {"statique", "statique:stun", "course", "marche", "mort", "attaque1", "parade", "saut",
                          "recompensestart", "recompense"}) {
    EXPECT_NE(perso.recupAnimation(nom), nullptr) << nom;
  }
  EXPECT_EQ(LKSTrek::indexSon.at(4), "pas/herbe1");
  EXPECT_EQ(LKSTrek::indexVetement.at(100).listeMorceaux.size(), 1u);
}

}  // namespace
}  // namespace lks
