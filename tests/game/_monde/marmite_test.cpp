// The cooking pot fed through the server's messages: its ingredients with their ground icons and
// sounds, the cooking gauge on the virtual clock, and messages it must drop.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/native/recording_audio.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/_mobile/types/JaugeCuisson.hpp"
#include "game/_monde/_mobile/types/MobileMarmiteTRK.hpp"
#include "platform/scene/sprite.hpp"
#include "tests/game/_monde/monde_fixture.hpp"

namespace lks {
namespace {

using test::MondeTest;

// Tests build the pot as mobile 30, which is 0000001E in the hex frames, and drive it only through
// server messages and frames on the virtual clock.
class MarmiteTest : public MondeTest {
 protected:
  // Giving mobile 30 the pot's type makes the world build a MobileMarmiteTRK; the reference
  // dynamic_cast throws std::bad_cast if it built any other kind.
  MobileMarmiteTRK& marmite(float x = 40, float y = 60) {
    test::Mobile m = test::mobile(30, x, y);
    m.type = MobileMarmiteTRK::TYPE;
    return dynamic_cast<MobileMarmiteTRK&>(ajouter(m));
  }
  // The sounds asked for since the last call, by the end of their address.
  static std::vector<std::string> sons() {
    std::vector<std::string> noms;
    for (const auto& lecture : audio::RecordingAudio::decisionsOf("play")) {
      const std::string url = audio::RecordingAudio::url(lecture.source);
      // rfind('/') + 1 keeps just the file name; with no slash, rfind gives npos, npos + 1 wraps
      // to 0 and the whole address is kept.
      noms.push_back(url.substr(url.rfind('/') + 1));
    }
    // Clearing the record makes each call report only the sounds asked for since the previous
    // call.
    audio::RecordingAudio::clearDecisions();
    return noms;
  }
  // The cooking sound may be either of two files, so a match on either prefix counts as the one
  // cooking sound.
  static bool estCuisson(const std::string& son) { return son.starts_with("cuisson1") || son.starts_with("cuisson2"); }
};

TEST_F(MarmiteTest, IngredientsSetTheGroundIconsAndPlayTheCookingSounds) {
  MobileMarmiteTRK& pot = marmite();
  const auto icone = [](const char* lien) { return LKSTrek::recupTextureDistante(lien); };
  struct Etape {
    const char* nom;
    const char* message;  // (128, 64) after the pot's identifier 0000001E
    std::size_t affichees;  // ground icons in the shadow layer
    std::vector<std::uint32_t> teintes;
    std::vector<std::shared_ptr<scene::Texture>> images;
    bool gaz, cuisson;
  };
  const Etape etapes[] = {
      {"the first ingredient lights the gas", "05 01 00 07", 1, {0x531A00}, {icone("cuisto/i/i100.png")}, true, true},
      {"two more, of types 2 and 1", "05 03 00 07 02 08 01 09", 3, {0x531A00, 0x005332, 0x002253},
       {icone("cuisto/i/i100.png"), icone("cuisto/i/i102.png"), icone("cuisto/i/i101.png")}, false, true},
      {"a type beyond 2 keeps the icon's picture, drawn white", "05 03 00 07 02 08 09 09", 3,
       {0x531A00, 0x005332, 0xFFFFFF}, {icone("cuisto/i/i100.png"), icone("cuisto/i/i102.png"), icone("cuisto/i/i101.png")},
       false, false},
      {"fewer ingredients take their icons away, silently", "06 01 01 07", 1, {0x002253}, {icone("cuisto/i/i101.png")},
       false, false},
      {"an empty pot shows no icon and plays nothing", "06 00", 0, {}, {}, false, false},
  };
  // Drains whatever was played while the pot was added, so the first step counts only its own
  // sounds.
  sons();
  for (const auto& e : etapes) {
    SCOPED_TRACE(e.nom);
    // The steps share one pot and run in order, so each step's expected icons and sounds follow
    // from the ingredients the step before left.
    recevoir(std::string("8040 0000001E ") + e.message);
    std::size_t affichees = 0;
    for (std::size_t i = 0; i < pot.listeIconeSol.size(); ++i) {
      // Only attached slots are drawn, so counting them gives the number of icons shown; the
      // ASSERT below stops before teintes or images is indexed past its end.
      if (!pot.listeIconeSol[i].attache()) continue;
      ++affichees;
      EXPECT_EQ(pot.listeIconeSol[i]->parent(), &monde->coucheOmbre());
      ASSERT_LT(i, e.teintes.size());
      EXPECT_EQ(pot.listeIconeSol[i]->tint, e.teintes[i]) << i;
      EXPECT_EQ(pot.listeIconeSol[i]->texture(), e.images[i]) << i;
    }
    EXPECT_EQ(affichees, e.affichees);
    const auto joues = sons();
    EXPECT_EQ(std::ranges::count(joues, std::string("gaz.mp3")), e.gaz ? 1 : 0);
    EXPECT_EQ(std::ranges::count_if(joues, &MarmiteTest::estCuisson), e.cuisson ? 1 : 0);
  }
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(MarmiteTest, MoreIngredientsThanPlacesShowTheFirstThreeAndSaySo) {
  MobileMarmiteTRK& pot = marmite();
  // Five pairs: the last two are read and dropped.
  recevoir("8040 0000001E 05 05 00 01 01 02 02 03 00 04 01 05");
  // The count is held to the three places while the console error still names the five received.
  EXPECT_EQ(pot.nombreIngredient, 3u);
  for (const auto& icone : pot.listeIconeSol) EXPECT_TRUE(icone.attache());
  ASSERT_EQ(erreursConsole().size(), 1u);
  EXPECT_NE(erreursConsole()[0].find("5 ingrédients"), std::string::npos) << erreursConsole()[0];
}

TEST_F(MarmiteTest, TheGaugeEmptiesAsTheDishCooksAndFillsWhileCleaning) {
  struct Cas {
    const char* nom;
    const char* message;  // (128, 101): remaining, total (tenths of a second), cleaning
    double apresMs;
    double hauteur;  // the gauge's height factor
    std::uint32_t teinte;
  };
  const Cas cas[] = {
      {"5 s left of 10: half, yellow", "0032 0064 00", 0, 0.5, 0xDCDF21},
      {"8 s left of 10: green", "0050 0064 00", 0, 0.8, 0x21DF3F},
      {"5 s left of 10, 2 s later: 3 s left, red", "0032 0064 00", 2000, 0.3, 0xDF3021},
      {"done: empty, never below", "0032 0064 00", 9000, 0, 0xDF3021},
      {"cleaning, 2 s left of 10: the gauge fills to 0.8, blue", "0014 0064 01", 0, 0.8, 0x2172DF},
      {"a total of 0 shows an empty gauge", "0032 0000 00", 0, 0, 0xDF3021},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // A fresh world for each case, so no remaining time or gauge is carried over from the case
    // before.
    nouveauMonde();
    MobileMarmiteTRK& pot = marmite();
    image(16);
    recevoir(std::string("8065 0000001E ") + c.message);
    // Advances in 50 ms frames until apresMs has passed: 2000 ms is 40 frames, taking 5 s left
    // down to 3 s of 10, a height of 0.3.
    for (double t = 0; t < c.apresMs; t += 50) image(50);
    // A frame of no time refreshes the gauge without moving the clock.
    image(0);
    ASSERT_NE(pot.jauge, nullptr);
    EXPECT_TRUE(pot.jauge->visible);
    EXPECT_FLOAT_EQ(pot.jauge->position.x, 51);
    EXPECT_NEAR(pot.jauge->jauge->scale.y, c.hauteur, 1e-6);
    EXPECT_EQ(pot.jauge->jauge->tint, c.teinte);
  }
  EXPECT_EQ(erreursConsole().size(), 1u) << "the total of 0 is reported";
}

TEST_F(MarmiteTest, GroundIconsFollowThePotAndTurn) {
  MobileMarmiteTRK& pot = marmite(40, 60);
  recevoir("8040 0000001E 05 02 00 07 01 07");
  // The turn is read before any frame, so the difference after one frame is that frame's turn
  // alone.
  const float avant = pot.listeIconeSol[1]->euler.z;
  image(1000.0 / 60);
  // The pot's (x, y) becomes the icon's (x, z) on the ground, so the first icon sits at (40, 60).
  EXPECT_FLOAT_EQ(pot.listeIconeSol[0]->position3d.x, 40);
  EXPECT_FLOAT_EQ(pot.listeIconeSol[0]->position3d.z, 60);
  // One 60 Hz frame turns each icon by 1 / 700 radian from its base turn (pi / 6 for the second).
  EXPECT_NEAR(avant, 3.14159265 / 6, 1e-6);
  EXPECT_NEAR(pot.listeIconeSol[1]->euler.z - avant, 1.0 / 700, 1e-5);
}

TEST_F(MarmiteTest, PotMessagesForOtherMobilesOrNoneAreDropped) {
  ajouter(test::mobile(31, 0, 0));
  // Mobile 1F exists but is not a pot and 99 does not exist; none of these messages may change
  // anything or write to the console.
  for (const char* message : {"8040 0000001F 05 01 00 07", "8065 0000001F 0032 0064 00", "8080 0000001F",
                              "8040 00000099 05 01 00 07", "8080 00000099"}) {
    SCOPED_TRACE(message);
    recevoir(message);
  }
  // A frame runs after the messages so errors that would appear only during an update are caught
  // too.
  image(16);
  EXPECT_TRUE(erreursConsole().empty());
}

}  // namespace
}  // namespace lks
