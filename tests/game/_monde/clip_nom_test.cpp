// Name tags: the shown name and its style, the stacking of the parts, and the health bar on the
// virtual clock (holds, moves, flash, colours by bar count), fed through the server's messages.
#include <functional>

#include "game/_lksTrek/OptionsTRK.hpp"
#include "game/_monde/_mobile/ClipNomTRK.hpp"
#include "game/gameplay/armes/ArmeTRK.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"
#include "platform/scene/text.hpp"
#include "platform/scene/tiling_sprite.hpp"
#include "tests/game/_monde/monde_fixture.hpp"

namespace lks {
namespace {

using test::MondeTest;

// Every test starts from a world the fixture provides, and `nouveauMonde()` gives a fresh one
// where a loop needs independent cases; messages go in through `recevoir`, either as a built
// message or as hex text.
class ClipNomTest : public MondeTest {
 protected:
  // Adds mobile 7 at (100, 200), named "Gluant", and returns the world's own mobile, so its
  // `clipNom` tag can be read after later messages.
  MobileTRK& creature(bool ennemi = false, std::int32_t identifiant = 7) {
    test::Mobile m = test::mobile(identifiant, 100, 200);
    m.nom = "Gluant";
    m.ennemi = ennemi;
    return ajouter(m);
  }
  // (128, 17): health, previous health, maximum, bars.
  void sante(int sante, int avant, int max, int barres, std::int32_t identifiant = 7) {
    // The identifier is cast to unsigned for the 32-bit write; the other fields follow in the
    // order of the comment above.
    auto m = MsgZelk::nv(128, 17);
    m.e32(static_cast<std::uint32_t>(identifiant)).e16(sante).e16(avant).e16(max).e8(barres);
    recevoir(std::move(m));
  }
  // The bar's width is the filled part: the full bar is 100 wide, so 50 of 200 health reads as 25.
  static float largeur(const ClipNomTRK& tag) { return tag.barreSante->size().x; }
  static float largeurTrainee(const ClipNomTRK& tag) { return tag.barreSanteAnime->size().x; }
  // Frames of 1/60 s for `ms`, calling `chaque` after each.
  void pendant(double ms, const std::function<void()>& chaque = {}) {
    // The loop rounds up to whole frames: 140 ms runs 9 frames (t = 0 … 133.3), which is 150 ms of
    // virtual time.
    for (double t = 0; t < ms; t += 1000.0 / 60) {
      image(1000.0 / 60);
      if (chaque) chaque();
    }
  }
};

TEST_F(ClipNomTest, TheShownNameAndItsStyleByKind) {
  struct Cas {
    const char* nom;
    std::uint8_t type;
    bool joueurPrincipal;
    const char* attendu;  // empty: no name text
    std::uint32_t remplissage;
    float taille;
  };
  // A global option that lets the local player's own name be shown; the last case needs it, and it
  // is turned off again before the default is checked.
  OptionsTRK::options.affichagePseudoJoueurPrincipal = true;
  const Cas cas[] = {
      {"Rose#1234", 1, false, "Rose", 0x97D64E, 24},
      {"Moi#0001", 1, true, "Moi", 0xFFD991, 28},
      {"Gluant", 2, false, "Gluant", 0x6C99D6, 24},
      {"#9999", 2, false, "", 0x6C99D6, 24},
  };
  // Each case builds a fresh world so that the local player of one case does not linger into the
  // next; the text keeps only what comes before '#', so "#9999" leaves an empty text.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    test::Mobile m = test::mobile(7, 0, 0);
    m.nom = c.nom;
    m.type = c.type;
    const ClipNomTRK& tag = *ajouter(m, c.joueurPrincipal).clipNom;
    ASSERT_NE(tag.champsPseudo, nullptr);
    EXPECT_EQ(tag.champsPseudo->text(), c.attendu);
    EXPECT_EQ(tag.champsPseudo->style().fill, c.remplissage);
    EXPECT_EQ(tag.champsPseudo->style().fontSize, c.taille);
    EXPECT_EQ(tag.champsPseudo->style().strokeThickness, 5);
  }
  // With the option off, the local player's tag gets no name field at all, not an empty one.
  OptionsTRK::options.affichagePseudoJoueurPrincipal = false;
  nouveauMonde();
  EXPECT_EQ(ajouter(test::mobile(8, 0, 0), true).clipNom->champsPseudo, nullptr) << "the own name is hidden by default";
}

TEST_F(ClipNomTest, HealthTitleAndNameStackUpwards) {
  MobileTRK& m = creature(true);
  ClipNomTRK& tag = *m.clipNom;
  // Stacking from the bottom: health at -15, the title 15 above it at -30, and the name above the
  // title with an overlap of 4.
  tag.afficherTitre(true, 3);
  sante(50, 200, 200, 1);
  ASSERT_NE(tag.conteneurSante, nullptr);
  // -50 is half the full width of 100, which centres the bar on the mobile.
  EXPECT_FLOAT_EQ(tag.conteneurSante->position.x, -50);
  EXPECT_FLOAT_EQ(tag.conteneurSante->position.y, -15);
  EXPECT_FLOAT_EQ(tag.champTitre->position.y, -30);
  EXPECT_FLOAT_EQ(tag.champsPseudo->position.y, -30 - (tag.champsPseudo->measuredHeight() - 4));
  // Removing the name and then the title leaves the health group where it was.
  tag.masquerNom();
  EXPECT_EQ(tag.champsPseudo, nullptr);
  tag.afficherTitre(false);
  EXPECT_EQ(tag.champTitre, nullptr);
  EXPECT_FLOAT_EQ(tag.conteneurSante->position.y, -15);
}

TEST_F(ClipNomTest, TheLocalPlayersWeaponsStackBelowItsHealth) {
  // (128, 39): a weapon record (kind, identifier, charges, cast time, sounds, no posture, attacks or
  // appearance), then the hand (true: right).
  const auto equiper = [this](const char* genre, bool droite) {
    // Identifier 8 is the local player added in each case; the last byte picks the hand.
    recevoir(std::string("80 27 00000008 ") + genre + " 0001 00 00 00 00 00000000 0000 00 00 00" + (droite ? " 01" : " 00"));
  };
  struct Cas {
    const char* nom;
    const char* droite;  // kind, or none
    const char* gauche;
    std::vector<float> xIcones;  // in order of the group's children
  };
  const Cas cas[] = {
      {"right hand alone", "01", nullptr, {0}},
      {"left hand alone takes the first place", nullptr, "04", {0}},
      {"both: the left one 40 to the right", "01", "04", {0, 40}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    nouveauMonde();
    MobileTRK& moi = ajouter(test::mobile(8, 0, 0), true);
    if (c.droite) equiper(c.droite, true);
    if (c.gauche) equiper(c.gauche, false);
    ClipNomTRK& tag = *moi.clipNom;
    ASSERT_NE(tag.conteneurArme, nullptr);
    // Icons are counted and placed in the order they were added to the group, so a lone left
    // weapon sits at 0.
    ASSERT_EQ(tag.conteneurArme->childCount(), c.xIcones.size());
    for (std::size_t i = 0; i < c.xIcones.size(); ++i) EXPECT_FLOAT_EQ(tag.conteneurArme->childAt(i).position.x, c.xIcones[i]);
    EXPECT_FLOAT_EQ(tag.conteneurArme->position.x, -38);
    EXPECT_FLOAT_EQ(tag.conteneurArme->position.y, -38);
    sante(100, 100, 200, 1, 8);
    // The weapon group at y = -38 pushes the health group up by it, to -53 instead of -15.
    EXPECT_FLOAT_EQ(tag.conteneurSante->position.y, -38 - 15) << "the health group sits above the weapons";
  }
  // The loop ends with both hands equipped, so emptying the right hand leaves the left icon.
  recevoir("80 27 00000008 00 01");  // kind 0 empties the right hand
  EXPECT_EQ(monde->recupMobile(8)->clipNom->conteneurArme->childCount(), 1u);
  recevoir("80 27 00000008 00 00");
  EXPECT_EQ(monde->recupMobile(8)->clipNom->conteneurArme, nullptr) << "no weapon, no group";

  // Mobile 7 is equipped directly, without a message, to check that the tag itself ignores weapons
  // on any mobile other than the local player.
  MobileTRK& autre = creature();
  const auto octetsArme = octets("07 0001 00 00 00 00 00000000 0000 00 00 00");
  ChaineOctet record(octetsArme);
  autre.equiperArme(OutilsArmeTRK::recupArme(record, &autre), true);
  EXPECT_EQ(autre.clipNom->conteneurArme, nullptr) << "only the local player's tag shows weapons";
}

TEST_F(ClipNomTest, AQuarterOfTheHealthIsAQuarterBarThenARiseHoldsGrowsAndFlashes) {
  MobileTRK& m = creature(true);
  // A fall from 200 to 50: the bar drops at once to 25, while the trailing bar stays at 100,
  // holds, then shrinks to meet it.
  sante(50, 200, 200, 1);
  const ClipNomTRK& tag = *m.clipNom;
  EXPECT_FLOAT_EQ(largeur(tag), 25);
  EXPECT_FLOAT_EQ(largeurTrainee(tag), 100) << "the trailing bar starts full";
  EXPECT_EQ(tag.barreSanteAnime->tint, ClipNomTRK::TEINTE_BAISSE);
  pendant(270);  // 17 frames, 283 ms
  EXPECT_FLOAT_EQ(largeurTrainee(tag), 100) << "it holds 300 ms on a fall";
  pendant(2000);
  EXPECT_FLOAT_EQ(largeurTrainee(tag), 25);

  // A rise from 50 to 100: the trailing bar jumps ahead, and the bar itself waits and then grows
  // to 50.
  sante(100, 50, 200, 1);
  EXPECT_EQ(tag.barreSanteAnime->tint, ClipNomTRK::TEINTE_HAUSSE);
  pendant(140);
  EXPECT_FLOAT_EQ(largeur(tag), 25) << "a rise holds the bar 150 ms";
  EXPECT_GT(largeurTrainee(tag), 25) << "while the trailing bar shows the gain";
  // Starts at the resting value 1, so the recorded peak is the flash's own; `plusClair` notes any
  // frame whose tint differs from the one-bar yellow.
  double flashMax = 1;
  bool plusClair = false;
  pendant(2000, [&] {
    flashMax = std::max(flashMax, tag.flashCouleur);
    plusClair = plusClair || tag.barreSante->tint != 0xFFEA00;
  });
  EXPECT_FLOAT_EQ(largeur(tag), 50);
  EXPECT_NEAR(flashMax, 1.5, 0.03) << "the flash starts at 1.5 (its first step is taken at once)";
  EXPECT_TRUE(plusClair);
  EXPECT_EQ(tag.flashCouleur, 1);
  EXPECT_EQ(tag.barreSante->tint, 0xFFEA00u);
}

TEST_F(ClipNomTest, EnemyColoursFollowTheBarCountAndBothBarsRestartFull) {
  struct Cas {
    int barres;
    std::uint32_t couleur;
  };
  // 9 bars gives the same colour as 5, so counts above 5 stay at the last colour.
  const Cas cas[] = {{1, 0xFFEA00}, {2, 0xFFD500}, {3, 0xFFBF00}, {4, 0xFFAA00}, {5, 0xFF9500}, {9, 0xFF9500}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.barres);
    nouveauMonde();
    MobileTRK& m = creature(true);
    // A fall, then time to settle, so the rise at 181 is what sets the colour and the markers.
    sante(100, 200, 200, 1);
    pendant(1000);
    sante(150, 100, 200, c.barres);
    const ClipNomTRK& tag = *m.clipNom;
    EXPECT_EQ(tag.couleurSante, c.couleur);
    int visibles = 0;
    for (const auto* marqueur : tag.listeBouclier) visibles += marqueur->visible ? 1 : 0;
    EXPECT_EQ(visibles, c.barres - 1) << "one marker per extra bar";
  }
  // Going from 3 bars to 2 restarts both bars full, even though 150 of 200 would be a 75 width:
  // the trailing width is 100 and its fraction is 1.
  nouveauMonde();
  MobileTRK& m = creature(true);
  sante(100, 200, 200, 3);
  pendant(1000);
  sante(150, 100, 200, 2);
  const ClipNomTRK& tag = *m.clipNom;
  EXPECT_EQ(tag.couleurSante, 0xFFD500u);
  EXPECT_FLOAT_EQ(largeurTrainee(tag), 100);
  EXPECT_DOUBLE_EQ(tag.pourcentageSanteAnim, 1);
  // The tag keeps the two markers made for 3 bars and only shows as many as the new count needs.
  ASSERT_EQ(tag.listeBouclier.size(), 2u);
  EXPECT_TRUE(tag.listeBouclier[0]->visible);
  EXPECT_FALSE(tag.listeBouclier[1]->visible);
}

// A neutral mobile gets `COULEUR_AUTRE`, not the yellow of an enemy; its bar shows only from a
// loss until the refill has finished.
TEST_F(ClipNomTest, ANeutralMobileShowsItsBarOnlyWhileHurt) {
  MobileTRK& m = creature(false);
  sante(200, 200, 200, 1);
  const ClipNomTRK& tag = *m.clipNom;
  EXPECT_FALSE(tag.conteneurSante->visible) << "full health: no bar";
  sante(150, 200, 200, 1);
  EXPECT_TRUE(tag.conteneurSante->visible);
  pendant(1000);
  sante(200, 150, 200, 1);
  EXPECT_TRUE(tag.conteneurSante->visible) << "still shown while it refills";
  pendant(2000);
  EXPECT_FALSE(tag.conteneurSante->visible);
  EXPECT_EQ(tag.barreSante->tint, ClipNomTRK::COULEUR_AUTRE);
}

TEST_F(ClipNomTest, BadHealthIsShownSafely) {
  MobileTRK& m = creature(true);
  // A maximum of 0 must not divide: the bar is empty and an error is written to the console.
  sante(10, 0, 0, 1);
  EXPECT_FLOAT_EQ(largeur(*m.clipNom), 0) << "a maximum of 0 gives an empty bar";
  EXPECT_FALSE(erreursConsole().empty());
  sante(300, 100, 200, 1);
  pendant(2000);
  EXPECT_FLOAT_EQ(largeur(*m.clipNom), 100) << "more than the maximum fills the bar and no more";
  // There is no assertion here: the message for a mobile that is not in the world only has to be
  // absorbed.
  sante(10, 10, 10, 1, 99);  // an unknown mobile
}

TEST_F(ClipNomTest, LegendaryNamesCycleThroughTheHues) {
  // hsl(h, 100%, 75%) worked out by hand from the CSS conversion.
  struct Cas {
    double secondes;
    std::uint32_t couleur;
  };
  // The hue turns 120° every 3 s, a full turn every 9 s; 1.5 s is 60°, hence the yellow FFFF80.
  for (const auto& c : {Cas{0, 0xFF8080}, Cas{3, 0x80FF80}, Cas{6, 0x8080FF}, Cas{9, 0xFF8080}, Cas{1.5, 0xFFFF80}}) {
    SCOPED_TRACE(c.secondes);
    EXPECT_EQ(ClipNomTRK::couleurArcEnCiel(c.secondes), c.couleur);
  }
  test::Mobile l = test::mobile(7, 0, 0);
  l.nom = "Legendary Gluant";
  ClipNomTRK& tag = *ajouter(l).clipNom;
  // Updating at 3 s tints this name with the colour of that time, green.
  tag.majAffichage(3);
  EXPECT_EQ(tag.champsPseudo->tint, 0x80FF80u);
}

TEST_F(ClipNomTest, TitleAndHealthIconMessages) {
  MobileTRK& autre = creature();
  // The message carries the mobile's identifier and a title number; a number of 0 removes the
  // title.
  recevoir("80 6B 00000007 0003");
  ASSERT_NE(autre.clipNom->champTitre, nullptr);
  recevoir("80 6B 00000007 0000");
  EXPECT_EQ(autre.clipNom->champTitre, nullptr);

  MobileTRK& moi = ajouter(test::mobile(8, 0, 0), true);
  recevoir("80 6B 00000008 0003");
  EXPECT_EQ(moi.clipNom->champTitre, nullptr) << "the own title goes to the player sheet";
  // The icon appears at a scale of 1.4 and settles to 1 within a second; a last byte of 00 removes
  // it.
  recevoir("80 61 01 04");
  ASSERT_NE(moi.clipNom->iconeGauche, nullptr);
  EXPECT_FLOAT_EQ(moi.clipNom->iconeGauche->scale.x, 1.4F);
  pendant(1000);
  EXPECT_FLOAT_EQ(moi.clipNom->iconeGauche->scale.x, 1);
  recevoir("80 61 01 00");
  EXPECT_EQ(moi.clipNom->iconeGauche, nullptr);
}

}  // namespace
}  // namespace lks
