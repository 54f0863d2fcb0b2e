// A mobile's own effects fed as the server's bytes on the virtual clock: one-shot effects, loop
// effects with the shield, and the hit reaction.
#include <cmath>
#include <numbers>

#include "game/_lksTrek/LKSTrek.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "tests/game/_monde/monde_fixture.hpp"
#include "tests/shared/affichage/enregistrement_clip.hpp"

namespace lks::test {
namespace {

// Six frames at 60 a second: one play-through lasts 100 ms.
constexpr int kImagesEffet = 6;

void effet(int code, bool orientable = false, bool boucle = true, int images = kImagesEffet) {
  auto enregistrement = animationSimple("fx" + std::to_string(code), images, boucle);
  enregistrement.sequence(0, images, {});
  auto donnees = enregistrement.lecture();
  InfoFX& info = LKSTrek::indexFX[code];
  info.clip = ClipAnim::lireEnregistrement(donnees);
  info.orientable = orientable;
}

void imageFixe(int code) {
  EnregistrementClip enregistrement;
  enregistrement.image("@fx/etoile.png");
  auto donnees = enregistrement.lecture();
  LKSTrek::indexFX[code].clip = ClipAnim::lireEnregistrement(donnees);
}

using EffetsMobileTest = MondeTest;

// Each case starts a fresh world and registers effect 7 again, so no clip or mobile from the case
// before can be counted in the list or the children.
TEST_F(EffetsMobileTest, OneShotEffectEndsAfterItsDurationOrItsFirstPlay) {
  struct Cas {
    const char* nom;
    void (*preparer)();
    double duree;
    double encore;  // ms after which it is still shown
    double fini;    // ms after which it has gone
  };
  const Cas cas[] = {
      {"looping clip, no duration: one play", [] { effet(7); }, 0, 90, 110},
      {"looping clip, 500 ms", [] { effet(7); }, 500, 490, 510},
      {"clip that does not loop, no duration", [] { effet(7, false, false); }, 0, 90, 110},
      {"still picture, no duration: at once", [] { imageFixe(7); }, 0, 0, 1},
      {"still picture, 500 ms", [] { imageFixe(7); }, 500, 490, 510},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    c.preparer();
    MobileTRK& m = ajouter(mobile(1, 0, 0));
    // The last argument is the case's duration, 0 meaning none. The effect must be made at once,
    // since the checks below step the clock from this call.
    ASSERT_NE(m.afficherFX(7, 0, 0, 1, 1, 0, 0, 0, c.duree), nullptr);
    // The still picture without a duration has nothing to show in between (encore 0), so only its
    // end is checked, one millisecond later.
    if (c.encore > 0) {
      image(c.encore);
      EXPECT_EQ(m.listeFXEnCours.size(), 1u);
    }
    // Steps the rest of the way, so the total clock step is `fini`. For the looping clip without a
    // duration that is 90 then 20 ms: 110 ms, just past its 100 ms play-through.
    image(c.fini - c.encore);
    EXPECT_TRUE(m.listeFXEnCours.empty());
    // Ending the effect must also take its clip off the mobile, not only out of the list.
    EXPECT_EQ(m.childCount(), 0u);
  }
}

TEST_F(EffetsMobileTest, OneShotEffectMessagePlacesScalesAndLayersTheClip) {
  effet(7, true);
  MobileTRK& m = ajouter(mobile(1, 0, 0));
  // The fields after the header are the mobile, the effect, x and y, both scales in hundredths,
  // the hold in ms and the plan. So 0x96 = 150 reads as 1.5 and 0x32 = 50 as 0.5.
  recevoir("8029 00000001 0007 000A FFF6 0096 0032 0000 00");  // (10, -10), scale (1.5, 0.5), in front
  recevoir("8029 00000001 0007 0000 0000 0064 0064 00C8 01");  // behind, held 200 ms
  // Effect 0x63 is not registered and mobile 0x63 was never added. The console count below shows
  // that only the first of these two leaves a line.
  recevoir("8029 00000001 0063 0000 0000 0064 0064 0000 00");  // unknown effect
  recevoir("8029 00000063 0007 0000 0000 0064 0064 0000 00");  // unknown mobile
  ASSERT_EQ(m.listeFXEnCours.size(), 2u);
  const ClipAnim& devant = *m.listeFXEnCours[0].clip;
  const ClipAnim& derriere = *m.listeFXEnCours[1].clip;
  EXPECT_FLOAT_EQ(devant.position.x, 10);
  EXPECT_FLOAT_EQ(devant.position.y, -10);
  EXPECT_FLOAT_EQ(devant.scale.x, 1.5F);
  EXPECT_FLOAT_EQ(devant.scale.y, 0.5F);
  // The behind clip is child 0, drawn first. The front clip is the last child, drawn over the
  // mobile.
  EXPECT_EQ(m.childIndex(derriere), 0u);
  EXPECT_EQ(&m.childAt(m.childCount() - 1), &devant);
  // The 200 ms hold is counted from the virtual clock, which stands at 1000 ms here, so the clip
  // waits until 1200.
  EXPECT_DOUBLE_EQ(derriere.pauseJusqua, 1200);
  EXPECT_EQ(erreursConsole().size(), 1u) << "the unknown effect";
  // An orientable effect follows the mobile's later turns.
  m.versLaDroite(false);
  // Turning the mobile flips the sign of the effect's own 1.5 scale rather than setting it to ±1.
  EXPECT_FLOAT_EQ(devant.scale.x, -1.5F);
  m.versLaDroite(true);
  EXPECT_FLOAT_EQ(devant.scale.x, 1.5F);
}

TEST_F(EffetsMobileTest, LoopEffectsFollowTheListAndTheShieldSettles) {
  effet(5);
  effet(34);
  MobileTRK& m = ajouter(mobile(1, 0, 0));
  // The loop list gives its count (2) and then the codes 5 and 0x22 = 34. Code 34 is the one that
  // becomes `fxBouclierEnCours`.
  recevoir("8022 00000001 02 0005 0022");
  ASSERT_EQ(m.indexFXBoucle.size(), 2u);
  const ClipAnim* cinq = m.indexFXBoucle.at(5).clipAnim;
  ASSERT_NE(cinq, nullptr);
  ASSERT_NE(m.fxBouclierEnCours, nullptr);
  // The shield starts at opacity 3, above 1, and then settles toward 0.2.
  EXPECT_FLOAT_EQ(m.fxBouclierEnCours->alpha, 3);
  image(1000.0 / 60);
  // One 60 Hz frame moves it a tenth of the gap: 3 + (0.2 − 3) × 0.1 = 2.72.
  EXPECT_NEAR(m.fxBouclierEnCours->alpha, 3 + (0.2 - 3) * 0.1, 1e-5) << "a tenth of the way to 0.2 per frame";
  // A list holding only 5 drops the shield. Effect 5 is neither rebuilt nor doubled, so the mobile
  // keeps one child.
  recevoir("8022 00000001 01 0005");
  EXPECT_EQ(m.indexFXBoucle.size(), 1u);
  EXPECT_EQ(m.indexFXBoucle.at(5).clipAnim, cinq) << "kept, not made again";
  EXPECT_EQ(m.fxBouclierEnCours, nullptr);
  EXPECT_EQ(m.childCount(), 1u);
  // A count of 0 clears every loop effect and its clip.
  recevoir("8022 00000001 00");
  EXPECT_TRUE(m.indexFXBoucle.empty());
  EXPECT_EQ(m.childCount(), 0u);
}

TEST_F(EffetsMobileTest, HitFlashIgnoresASecondHitWhileItRuns) {
  MobileTRK& m = ajouter(mobile(1, 0, 0));
  recevoir("806C 00000001");
  // The flash ends 50 ms after the hit, and the virtual clock stands at 1000 ms.
  EXPECT_DOUBLE_EQ(m.finFiltreTouche, 1050);
  image(30);
  recevoir("806C 00000001");
  EXPECT_DOUBLE_EQ(m.finFiltreTouche, 1050) << "the second hit 30 ms later does nothing";
  image(30);
  // At 1060 ms the flash has passed its end, and the end is reset to 0. A new hit then starts a
  // fresh 50 ms: 1060 + 50 = 1110.
  EXPECT_DOUBLE_EQ(m.finFiltreTouche, 0) << "the flash is over after 50 ms";
  recevoir("806C 00000001");
  EXPECT_DOUBLE_EQ(m.finFiltreTouche, 1110);
  // With a shield the hit only makes it flare.
  effet(34);
  recevoir("8022 00000001 01 0022");
  // 100 ms also takes the clock past 1110, so the earlier flash has ended and 0 below comes only
  // from the shielded hit.
  image(100);
  // The shield is lowered by hand so the flare back up to 3 can be seen.
  m.fxBouclierEnCours->alpha = 1;
  recevoir("806C 00000001");
  EXPECT_FLOAT_EQ(m.fxBouclierEnCours->alpha, 3);
  EXPECT_DOUBLE_EQ(m.finFiltreTouche, 0);
}

TEST_F(EffetsMobileTest, BlinkingTurnsFastAfterThreeFifthsOfItsDuration) {
  MobileTRK& m = ajouter(mobile(1, 0, 0));
  // The duration is a 32-bit count of ms: 0x3E8 = 1000.
  recevoir("803C 00000001 000003E8");  // 1000 ms: fast from 600 ms
  struct Cas {
    double ms;  // since the start
    double alpha;
  };
  // cos(e x 2 pi / 1000) x 0.3 + 0.7, twice as fast from 600 ms; still measured from the start.
  const Cas cas[] = {
      {250, 0.7},                                             // a quarter pulse
      {500, 0.4},                                             // half a pulse
      {575, std::cos(0.575 * 2 * std::numbers::pi) * 0.3 + 0.7},
      {625, std::cos(1.25 * 2 * std::numbers::pi) * 0.3 + 0.7},  // fast: 0.7
      {750, 0.4},                                             // fast: one and a half pulses
  };
  // `ecoule` holds how far the clock has already been stepped, so each case steps only the gap to
  // its own time.
  double ecoule = 0;
  for (const auto& c : cas) {
    image(c.ms - ecoule);
    ecoule = c.ms;
    EXPECT_NEAR(m.alpha, c.alpha, 0.01) << c.ms;
  }
}

TEST_F(EffetsMobileTest, EmoteRisesOnTheSideAwayFromTheFacingThenGoes) {
  // Each mobile has its own emote, so one mobile's clip is checked against the other's on opposite
  // sides.
  MobileTRK& droite = ajouter(mobile(1, 0, 0));
  MobileTRK& gauche = ajouter(mobile(2, 0, 0));
  gauche.versLaDroite(false);
  recevoir("8041 00000001 03");
  recevoir("8041 00000002 03");
  ASSERT_EQ(droite.listeEmoji.size(), 1u);
  // It is offset by 40 px away from the facing: −40 for a mobile facing right, +40 for one facing
  // left.
  EXPECT_FLOAT_EQ(droite.listeEmoji[0].clip->position.x, -40);
  EXPECT_FLOAT_EQ(gauche.listeEmoji[0].clip->position.x, 40);
  image(1000);
  // easeOutExpo (base 4) from -30 by -30 at half time: -30 - 30 x (1 - 4^-5).
  EXPECT_NEAR(droite.listeEmoji[0].clip->position.y, -30 - 30 * (1 - std::pow(4, -5)), 1e-4);
  // Together with the step above that makes 2000 ms, the emote's whole life, after which its clip
  // is gone as well.
  image(1000);
  EXPECT_TRUE(droite.listeEmoji.empty());
  EXPECT_EQ(droite.childCount(), 0u);
}

TEST_F(EffetsMobileTest, InteractionsSendTheirCodesWithAClickThrottle) {
  MobileTRK& m = ajouter(mobile(7, 0, 0));
  // A mobile with no interaction codes gives no request at all, whatever the time.
  EXPECT_FALSE(m.requeteInteraction(1000).has_value()) << "no codes: not clickable";
  // The message gives the mobile, a count (1) and the codes (3).
  recevoir("8034 00000007 01 03");
  EXPECT_TRUE(m.interactive);
  auto requete = m.requeteInteraction(1000);
  ASSERT_TRUE(requete.has_value());
  // The request carries the mobile's identifier and then its codes as they were received.
  EXPECT_EQ(test::hex(requete->octets()), "90 08 00 00 00 07 03");
  recevoir("8034 00000007 02 03 07");
  // The throttle runs from the last request sent (1000 ms), not from the last one asked for. At
  // 1100 ms the request is refused; at 1200 ms one goes out with both codes.
  EXPECT_FALSE(m.requeteInteraction(1100).has_value()) << "100 ms after the last one sent";
  requete = m.requeteInteraction(1200);
  ASSERT_TRUE(requete.has_value());
  EXPECT_EQ(test::hex(requete->octets()), "90 08 00 00 00 07 03 07");
  // A count of 0 makes the mobile no longer interactive, and no request is given.
  recevoir("8034 00000007 00");
  EXPECT_FALSE(m.interactive);
  EXPECT_FALSE(m.requeteInteraction(2000).has_value());
}

TEST_F(EffetsMobileTest, CarryingRefusesCyclesAndEndsWithEitherMobile) {
  MobileTRK& a = ajouter(mobile(1, 0, 0));
  MobileTRK& b = ajouter(mobile(2, 50, 0));
  MobileTRK& c = ajouter(mobile(3, 90, 0));
  // The fields are the carrier, the carried mobile and a flag, 1 to carry and 0 to put down.
  recevoir("8033 00000001 00000002 01");  // 1 carries 2
  EXPECT_EQ(b.porteur, &a);
  EXPECT_EQ(a.listeMobilePorte, std::vector<MobileTRK*>{&b});
  // The console record is emptied so the count below holds only the lines from the three bad
  // requests.
  platform::ConsoleRecord::clear();
  recevoir("8033 00000001 00000001 01");  // itself
  recevoir("8033 00000002 00000001 01");  // its own carrier
  recevoir("8033 00000001 00000063 01");  // unknown
  // The three bad requests leave two console lines between them and change no link.
  EXPECT_EQ(erreursConsole().size(), 2u);
  EXPECT_EQ(a.porteur, nullptr);
  EXPECT_EQ(b.porteur, &a);
  // A new carrier takes the mobile from the old one, whose list is emptied.
  recevoir("8033 00000003 00000002 01");  // taken over by 3
  EXPECT_EQ(b.porteur, &c);
  EXPECT_TRUE(a.listeMobilePorte.empty());
  image(16);
  // After one frame the carried mobile's server position is its carrier's drawn position.
  EXPECT_FLOAT_EQ(b.positionServeur.x, c.positionVirtuelle.x) << "carried where its carrier is drawn";
  // Removing the carrier frees the mobile it carried.
  recevoir("8013 00000003");  // the carrier goes: 2 is put down
  EXPECT_EQ(b.porteur, nullptr);
  recevoir("8033 00000002 00000001 01");
  // Flag 0 puts mobile 1 down again, which leaves both mobiles unlinked.
  recevoir("8033 00000002 00000001 00");
  EXPECT_EQ(a.porteur, nullptr);
  EXPECT_TRUE(b.listeMobilePorte.empty());
}

}  // namespace
}  // namespace lks::test
