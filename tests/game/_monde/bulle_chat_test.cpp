// Chat bubbles over mobiles: their size around the wrapped line, how long they stay, the pop, the
// move to the left of a mobile near the right edge, replacement and the fade-out.
#include <cmath>

#include "game/_monde/_mobile/BulleChatTRK.hpp"
#include "platform/audio/native/recording_audio.hpp"
#include "platform/scene/text.hpp"
#include "shared/outils/son/MoteurSon.hpp"
#include "tests/game/_monde/monde_fixture.hpp"

namespace lks {
namespace {

using audio::RecordingAudio;

class BulleChatTest : public test::MondeTest {
 protected:
  void SetUp() override {
    MondeTest::SetUp();
    // Sounds are looked up under this folder; the plop test checks the URL built from it.
    MoteurSon::DOSSIER_MUSIQUE = "http://127.0.0.1:8080/lkstrk/sons/";
    ajouter(test::mobile(1, 0, 0), true);
  }
  void TearDown() override {
    // Tests replace the static random draw, so it is put back to hasardTRK for those that follow.
    BulleChatTRK::hasard = &hasardTRK;
    MondeTest::TearDown();
  }
  static MsgZelk messageMobile(std::int32_t mobile, const std::string& texte) {
    // Server message (128, 117): a 32-bit mobile id, then the text as a string field.
    auto m = MsgZelk::nv(128, 117);
    m.e32(static_cast<std::uint32_t>(mobile)).eChaine(texte);
    return m;
  }
  static std::size_t bulles(const MobileTRK& mobile) {
    std::size_t n = 0;
    // A bubble that is fading out is still a child, so it counts here even though it is no longer
    // the mobile's bubble.
    for (const auto& enfant : mobile.children()) n += dynamic_cast<const BulleChatTRK*>(enfant.get()) != nullptr;
    return n;
  }
};

TEST_F(BulleChatTest, ABubbleStaysFourSecondsPlusATenthPerCharacterUpToTen) {
  struct Cas {
    std::string texte;
    double duree;
  };
  // Duration is 4000 ms plus 100 per character, capped at 10000. 20 characters give 6000, 60 reach
  // the cap exactly, and 20 "é" also give 6000 although they take 40 bytes.
  const Cas cas[] = {
      {"", 4000},
      {std::string(20, 'a'), 4000 + 100 * 20},
      {std::string(60, 'b'), 10000},
      {std::string(70, 'c'), 10000},
      {"éééééééééééééééééééé", 6000},  // characters, not bytes
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    nouveauMonde();
    MobileTRK& mobile = ajouter(test::mobile(7, 0, 0));
    BulleChatTRK& bulle = BulleChatTRK::afficher(mobile, c.texte, false);
    EXPECT_DOUBLE_EQ(bulle.dureeAffichage(), c.duree);
    // After the starting frame, duree − 1 ms keeps the bubble and 2 ms more end it. The 250 ms
    // fade is then half done at 125 ms, alpha 0.5, and at 255 ms the bubble has been removed.
    image(16);  // the clock starts at the first update
    image(c.duree - 1);
    EXPECT_EQ(mobile.bulleChat(), &bulle);
    image(2);
    EXPECT_EQ(mobile.bulleChat(), nullptr) << "fading out: no longer the mobile's bubble";
    ASSERT_EQ(bulles(mobile), 1u);
    image(125);
    EXPECT_NEAR(bulle.alpha, 1 - 125.0 / 250, 1e-6);
    image(130);
    EXPECT_EQ(bulles(mobile), 0u) << "gone once transparent";
  }
}

TEST_F(BulleChatTest, TheBubbleWrapsAt250AndFramesTheText) {
  struct Cas {
    const char* nom;
    std::string texte;
  };
  const Cas cas[] = {
      {"one short word", "oh"},
      {"a line", "bonjour tout le monde"},
      {"a long line wraps", "bonjour tout le monde, il fait beau sur la prairie ce matin et le vent souffle"},
      {"a long word breaks", std::string(80, 'x')},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    MobileTRK& mobile = ajouter(test::mobile(7, 0, 0));
    const BulleChatTRK& bulle = BulleChatTRK::afficher(mobile, c.texte, false);
    const double l = bulle.texte().measuredWidth(), h = bulle.texte().measuredHeight();
    EXPECT_LE(l, 250);
    // Wrapping keeps the text at most 250 wide; a frame of at least 52 then surrounds it with 16
    // on each side.
    EXPECT_DOUBLE_EQ(bulle.largeurFond(), std::max(l + 32, 52.0));
    EXPECT_DOUBLE_EQ(bulle.hauteurFond(), h + 16 + 23 - 7);
    EXPECT_EQ(bulle.texte().anchor.y, 1) << "anchored at its bottom";
    EXPECT_FLOAT_EQ(bulle.texte().position.y, -23);
    // Text 20 or more wide starts at 16; narrower text is centred in the frame, so text 10 wide
    // sits at (52 − 10) / 2 = 21.
    EXPECT_FLOAT_EQ(bulle.texte().position.x, l >= 20 ? 16 : (bulle.largeurFond() - l) / 2);
    EXPECT_FALSE(bulle.fond().visible) << "no background picture is served here";
  }
}

TEST_F(BulleChatTest, ItPopsFromFourFifthsAtAHeightAboveTheName) {
  // With a draw of 0 the height offset is 0 − 10, and with 0.999 it is 19 − 10. The drawn term
  // therefore runs from 0 to 19 before 10 is taken off.
  BulleChatTRK::hasard = [] { return 0.0; };
  MobileTRK& mobile = ajouter(test::mobile(7, 0, 0));
  mobile.hauteurClipNom = 120;
  BulleChatTRK& bulle = BulleChatTRK::afficher(mobile, "salut", false);
  EXPECT_FLOAT_EQ(bulle.position.x, 60);
  // With a name clip 120 high: −(120 + 10 − 40) = −90 above the mobile, and 60 to its right.
  EXPECT_FLOAT_EQ(bulle.position.y, -(120 - (0 - 10) - 40));
  // The pop starts at 0.8 scale, passes 0.9 after 250 ms and settles at 1 by 510 ms.
  EXPECT_FLOAT_EQ(bulle.scale.x, 0.8F);
  image(16);
  image(250);
  EXPECT_GT(bulle.scale.x, 0.9F);
  image(260);
  EXPECT_FLOAT_EQ(bulle.scale.x, 1);

  BulleChatTRK::hasard = [] { return 0.999; };
  EXPECT_FLOAT_EQ(BulleChatTRK::afficher(mobile, "encore", false).position.y, -(120 - (19 - 10) - 40));
}

TEST_F(BulleChatTest, NearTheRightEdgeItMovesToTheLeftOfTheMobile) {
  for (const float x : {0.F, 300.F, 600.F, 900.F}) {
    SCOPED_TRACE(x);
    nouveauMonde();
    ajouter(test::mobile(1, 0, 0), true);
    MobileTRK& mobile = ajouter(test::mobile(7, x, 0));
    BulleChatTRK& bulle = BulleChatTRK::afficher(mobile, std::string(20, 'a'), false);
    image(16);
    // The bubble would cross when its right end, mobile x + 60 + frame width, passes 640, half of
    // a 1280-wide view. It then sits at −60 with its frame mirrored, and the text starts at 16 −
    // width so that it stays inside.
    const bool traverse = mobile.position.x + 60 + bulle.largeurFond() > 1280 / 2;
    EXPECT_FLOAT_EQ(bulle.position.x, traverse ? -60 : 60);
    EXPECT_FLOAT_EQ(bulle.fond().scale.x, traverse ? -1 : 1);
    EXPECT_FLOAT_EQ(bulle.texte().position.x, traverse ? 16 - bulle.largeurFond() : 16);
    EXPECT_EQ(traverse, x >= 600) << "the cases cover both sides";
  }
}

// A second message removes the first bubble at once rather than letting it fade. Mobile 99 does
// not exist and is skipped without any console error.
TEST_F(BulleChatTest, AMobileMessageReplacesTheBubbleSilentlyAndAnUnknownMobileIsIgnored) {
  MobileTRK& mobile = ajouter(test::mobile(7, 0, 0));
  recevoir(messageMobile(7, "premier"));
  const BulleChatTRK* premiere = mobile.bulleChat();
  ASSERT_NE(premiere, nullptr);
  recevoir(messageMobile(7, "second"));
  ASSERT_NE(mobile.bulleChat(), nullptr);
  EXPECT_EQ(mobile.bulleChat()->texte().text(), "second");
  EXPECT_EQ(bulles(mobile), 1u) << "the first one goes at once";
  recevoir(messageMobile(99, "personne"));
  // Bubbles from server messages play nothing, unlike the default afficher call below.
  EXPECT_TRUE(RecordingAudio::decisionsOf("play").empty()) << "creatures speak without a sound";
  EXPECT_TRUE(erreursConsole().empty());
}

TEST_F(BulleChatTest, APlayersBubbleSaysPlop) {
  MobileTRK& mobile = ajouter(test::mobile(7, 0, 0));
  // afficher with its default argument plays plop.mp3 from the sound folder at volume 0.5.
  BulleChatTRK::afficher(mobile, "coucou");
  const auto lectures = RecordingAudio::decisionsOf("play");
  ASSERT_EQ(lectures.size(), 1u);
  EXPECT_EQ(RecordingAudio::url(lectures[0].source), "http://127.0.0.1:8080/lkstrk/sons/plop.mp3");
  EXPECT_DOUBLE_EQ(RecordingAudio::playback(lectures[0].playback).volume, 0.5);
}

}  // namespace
}  // namespace lks
