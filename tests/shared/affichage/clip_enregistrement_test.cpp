// Clip records: the binary reader and writer against hand-made bytes, the text form, the cache and
// malformed records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/scene/texture_cache.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/JsonZelk.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "tests/shared/affichage/clip_fixture.hpp"
#include "tests/shared/affichage/enregistrement_clip.hpp"
#include "tests/shared/erreur.hpp"
#include "tests/shared/octets.hpp"

namespace lks {
namespace {

using test::EnregistrementClip;
using test::Entree;

class ClipEnregistrement : public test::ClipFixture {
 protected:
  ClipEnregistrement() : ClipFixture(1000) {}

  // Writes the clip back and shows the bytes as hex text, so a mismatch prints byte by byte.
  static std::string ecrit(const ClipAnim& clip) { return test::hex(clip.serialisation().octets()); }
  // Looks only at error lines of the console record.
  static bool consoleContient(const std::string& texte) {
    for (const auto& ligne : platform::ConsoleRecord::lines()) {
      if (ligne.error && ligne.text.find(texte) != std::string::npos) return true;
    }
    return false;
  }
};

// An image record with no anchor reads as type 'I'. It registers its picture in the shared texture
// cache under the fixture's address prefix with version 1, and writes back the same bytes.
TEST_F(ClipEnregistrement, ImageRecordShowsPictureOfItsFolderWithoutAnchor) {
  ChaineOctet donnees(test::hex("FF FF 49 00 06 40 78 2E 70 6E 67 00"));
  ClipAnim clip(donnees);
  EXPECT_EQ(clip.typeClipCode, 73);
  EXPECT_EQ(clip.typeClip, 'I');
  EXPECT_EQ(clip.codeAffichage, "@x.png");
  EXPECT_FALSE(clip.ancrageX.has_value());
  EXPECT_TRUE(scene::TextureCache::shared().contains("/absent/x.png?v=1"));
  EXPECT_EQ(ecrit(clip), "FF FF 49 00 06 40 78 2E 70 6E 67 00");
}

// A plain '@' code takes the animation's own folder (perso/), while '@+' takes the shared anim/
// folder.
TEST_F(ClipEnregistrement, PictureAddressesFollowOwnThenInheritedFolderAndSharedFolder) {
  EnregistrementClip r;
  r.animation("perso/", true, 1).description(true, "m", 1, true, {}, 2);
  r.enfant("@corps.png", 1).sequence(0, 1, {});
  r.enfant("@+fx/etincelle.png", 1).sequence(0, 1, {});
  auto donnees = r.lecture();
  ClipAnim clip(donnees);
  EXPECT_TRUE(scene::TextureCache::shared().contains("/absent/perso/corps.png?v=1"));
  EXPECT_TRUE(scene::TextureCache::shared().contains("/absent/anim/fx/etincelle.png?v=1"));

  // A creature's animation without a folder of its own takes the creature's.
  EnregistrementClip c;
  c.creature("monstre/", 1).nom("statique").animation("", true, 1).description(true, "s", 1, true, {}, 1);
  c.enfant("@tete.png", 1).sequence(0, 1, {});
  auto octets = c.lecture();
  ClipAnim creature(octets);
  EXPECT_TRUE(scene::TextureCache::shared().contains("/absent/monstre/tete.png?v=1"));
}

// Values are read as integers and scaled. The transformation point, position, scale and opacity
// are divided by 1000, so 2500 becomes 2.5. Rotation and skew are divided by 50000, so 78540
// becomes 1.5708 and 1 becomes 0.00002. The auto-rotation type and the tint are kept as given, and
// code 99 is unknown.
TEST_F(ClipEnregistrement, SequenceEntriesReadAsScaledValues) {
  EnregistrementClip r;
  r.animation("", true, 1).description(true, "m", 2, true, {}, 1).enfant("@p.png", 1);
  r.sequence(0, 2, {{1, 2500, -1000}, {10, -12345}, {11, 7}, {20, 78540}, {21, -25000}, {22, 1}, {23, 1},
                    {30, 2000}, {31, -500}, {40, 500}, {41, 0x336699}, {99}});
  auto donnees = r.lecture();
  ClipAnim clip(donnees);
  const InfoSequence& s = clip.infoClip->listeEnfant[0].listeSequence->front();
  EXPECT_DOUBLE_EQ(s.transformationX, 2.5);
  EXPECT_DOUBLE_EQ(s.transformationY, -1);
  EXPECT_DOUBLE_EQ(s.posX, -12.345);
  EXPECT_DOUBLE_EQ(s.posY, 0.007);
  EXPECT_NEAR(s.rotation, 1.5708, 1e-12);
  EXPECT_DOUBLE_EQ(s.skewX, -0.5);
  EXPECT_DOUBLE_EQ(s.skewY, 0.00002);
  EXPECT_EQ(s.typeRotationAuto, 1);
  EXPECT_DOUBLE_EQ(s.echelleX, 2);
  EXPECT_DOUBLE_EQ(s.echelleY, -0.5);
  EXPECT_DOUBLE_EQ(s.alpha, 0.5);
  EXPECT_EQ(s.teinte, 0x336699u);
  EXPECT_TRUE(s.interpolationComplexe);
  // Written back in code order with the unknown entry left out; the rotation and opacity bytes as given.
  const std::string octets = ecrit(clip);
  // Code 20 followed by 78540 as a four-byte value, and code 40 followed by 500 as a two-byte
  // value.
  EXPECT_NE(octets.find("14 00 01 32 CC"), std::string::npos);
  EXPECT_NE(octets.find("28 01 F4"), std::string::npos);
}

// These cases show which entries make an interpolation complex. A transformation point with
// position and opacity, or a rotation alone, stays simple. Adding scale (30) or auto-rotation type
// 2 (23) makes it complex.
TEST_F(ClipEnregistrement, TransformationPointAloneOrWithPositionIsNotComplex) {
  struct Cas {
    std::vector<Entree> entrees;
    bool complexe;
  };
  const Cas cas[] = {
      {{{1, 1000, 1000}}, false},
      {{{1, 1000, 1000}, {10, 5000}, {40, 100}}, false},
      {{{1, 1000, 1000}, {30, 2000}}, true},
      {{{1, 1000, 1000}, {23, 2}}, true},
      {{{20, 1000}}, false},
  };
  for (const auto& c : cas) {
    EnregistrementClip r;
    r.animation("", true, 1).description(true, "m", 1, true, {}, 1).enfant("@p.png", 1).sequence(0, 1, c.entrees);
    auto donnees = r.lecture();
    ClipAnim clip(donnees);
    EXPECT_EQ(clip.infoClip->listeEnfant[0].listeSequence->front().interpolationComplexe, c.complexe)
        << test::hex(r.o.octets());
  }
}

// Each record is read and written back, and must equal the bytes built by hand. Together they
// cover an anchored image, an animation with labels, curve points, a nested description referenced
// by name and a '#' child, and a creature holding both an animation and an image.
TEST_F(ClipEnregistrement, RecordsWrittenBackByteForByte) {
  EnregistrementClip image;
  image.image("@arme.png", std::pair{500, -250});

  EnregistrementClip animation;
  animation.animation("fx/", false, 2).description(true, "eclair", 12, false, {{0, "debut"}, {6, "pas"}}, 3);
  animation.enfant("@+halo.png", 2, std::pair{16, -8})
      .sequence(0, 6, {{10, 1500}, {20, -157080}, {23, 2}, {40, 250}}, true, std::array{420, 0, 580, 1000})
      .sequence(6, 12, {{10, -1}, {41, 0xFF0000}});
  animation.enfant("branche", 1).sequence(2, 12, {{1, 1000, 2000}, {21, 3}, {22, -3}, {30, 1500}, {31, 0}});
  animation.enfant("#main", 1).sequence(0, 12, {});
  animation.description(false, "branche", 4, true, {}, 1).enfant("@trait.png", 1).sequence(0, 4, {{11, 100}});

  EnregistrementClip creature;
  creature.creature("perso/", 2).nom("statique").animation("", true, 1).description(true, "s", 1, true, {}, 1);
  creature.enfant("@tete.png", 1).sequence(0, 1, {});
  creature.nom("course").image("@course.png");

  for (const EnregistrementClip* r : {&image, &animation, &creature}) {
    auto donnees = r->lecture();
    ClipAnim clip(donnees);
    EXPECT_EQ(ecrit(clip), test::hex(r->o.octets()));
  }
}

// The expected record keeps only position entries 10 and 11: scale 1, opacity 1 and tint ffffff
// are defaults and are dropped.
TEST_F(ClipEnregistrement, WriterTruncatesOmitsDefaultsAndSortsLabels) {
  // Labels read in the order 7, 3 are written 3 first; a value of 0.0015 is written as 1/1000 and
  // -0.0015 as -1/1000; an anchor of (0, 0) and default entries are left out.
  ClipAnim clip(std::string_view(
      R"(A#{"clip":[{"nom":"m","nbImg":8,"evt":{"7":"b","3":"a"},"enfants":[{"nom":"@p.png","acc":[0,0],)"
      R"("seq":[{"plage":"0,8","px":0.0015,"py":-0.0015,"ex":1,"a":1,"c":"ffffff"}]}]}]})"));
  EnregistrementClip attendu;
  attendu.animation("", true, 1).description(true, "m", 8, true, {{3, "a"}, {7, "b"}}, 1).enfant("@p.png", 1);
  attendu.sequence(0, 8, {{10, 1}, {11, -1}});
  EXPECT_EQ(ecrit(clip), test::hex(attendu.o.octets()));
}

// Both later descriptions are named "bras", and the child is built from the last one,
// "@nouveau.png". listeInfoClip still holds 3 entries.
TEST_F(ClipEnregistrement, LaterDescriptionOfSameNameReplacesEarlier) {
  EnregistrementClip r;
  r.animation("", true, 3).description(true, "m", 1, true, {}, 1).enfant("bras", 1).sequence(0, 1, {});
  r.description(false, "bras", 1, true, {}, 1).enfant("@ancien.png", 1).sequence(0, 1, {});
  r.description(false, "bras", 1, true, {}, 1).enfant("@nouveau.png", 1).sequence(0, 1, {});
  auto donnees = r.lecture();
  ClipAnim clip(donnees);
  ASSERT_EQ(clip.listeInfoClip.size(), 3u);
  const ClipAnim* bras = clip.listeInfoEnfant[0].clip;
  ASSERT_NE(bras, nullptr);
  ASSERT_EQ(bras->listeInfoEnfant.size(), 1u);
  EXPECT_EQ(bras->listeInfoEnfant[0].clip->codeAffichage, "@nouveau.png");
}

// Each sequence covers frames from its start up to but not including its end. That is why frame 12
// is never covered, and a range such as 6 to 6 covers nothing. Where ranges overlap, the sequence
// listed later wins; a later range covering everything hides an earlier one.
TEST_F(ClipEnregistrement, LaterSequenceWinsWhereRangesOverlap) {
  struct Cas {
    std::vector<std::pair<int, int>> plages;
    std::vector<int> attendues;  // the covering sequence of frames 0 to 12, -1 for none
  };
  const Cas cas[] = {
      {{{0, 10}, {5, 8}, {7, 12}}, {0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2, -1}},
      {{{0, 10}, {3, 5}}, {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, -1, -1, -1}},
      {{{2, 4}, {6, 6}, {8, 9}}, {-1, -1, 0, 0, -1, -1, -1, -1, 2, -1, -1, -1, -1}},
      {{{4, 8}, {0, 12}}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1}},
  };
  for (const auto& c : cas) {
    EnregistrementClip r;
    r.animation("", true, 1).description(true, "m", 12, true, {}, 1).enfant("@p.png", static_cast<int>(c.plages.size()));
    for (const auto& [debut, fin] : c.plages) r.sequence(debut, fin, {});
    auto donnees = r.lecture();
    ClipAnim clip(donnees);
    const InfoEnfantClipAnim& enfant = clip.infoClip->listeEnfant[0];
    // Frames asked in order, then backwards, as a replay or a wrap does.
    for (const bool arriere : {false, true}) {
      for (int k = 0; k <= 12; ++k) {
        const int image = arriere ? 12 - k : k;
        const InfoSequence* s = enfant.sequenceA(image);
        // The sequence's position is its pointer minus the start of listeSequence.
        const int position = s ? static_cast<int>(s - enfant.listeSequence->data()) : -1;
        EXPECT_EQ(position, c.attendues[static_cast<std::size_t>(image)]) << "frame " << image;
      }
    }
  }
}

// A one-frame animation cannot loop, and its child is placed at construction: 12500 gives x 12.5,
// 2000 gives scale 2, 250 gives opacity 0.25.
TEST_F(ClipEnregistrement, OneFrameAnimationIsPlacedAtOnce) {
  EnregistrementClip r;
  r.animation("", true, 1).description(true, "m", 1, true, {}, 2);
  r.enfant("@a.png", 1).sequence(0, 1, {{10, 12500}, {11, -3000}, {30, 2000}, {40, 250}});
  r.enfant("", 1).sequence(0, 1, {});  // nameless children are not shown
  auto donnees = r.lecture();
  ClipAnim clip(donnees);
  EXPECT_FALSE(clip.peutBoucler);
  ASSERT_EQ(clip.childCount(), 1u);
  const auto& enfant = static_cast<const ClipAnim&>(clip.childAt(0));
  EXPECT_FLOAT_EQ(enfant.position.x, 12.5f);
  EXPECT_FLOAT_EQ(enfant.position.y, -3);
  EXPECT_FLOAT_EQ(enfant.scale.x, 2);
  EXPECT_FLOAT_EQ(enfant.alpha, 0.25f);
}

// Anchor values are in thousandths. Those not above 1, negatives included, become the anchor: 500
// gives 0.5 and -5000 gives -5. Larger ones become a pixel pivot with the anchor left at 0: 20000
// gives 20.
TEST_F(ClipEnregistrement, AnchorsAreFractionsUpToOneElsePixels) {
  struct Cas {
    std::pair<int, int> milliemes;
    scene::Point anchor, pivot;
  };
  const Cas cas[] = {
      {{500, 500}, {0.5f, 0.5f}, {0, 0}},
      {{20000, 30000}, {0, 0}, {20, 30}},
      {{-5000, 0}, {-5, 0}, {0, 0}},
  };
  for (const auto& c : cas) {
    EnregistrementClip r;
    r.image("@a.png", c.milliemes);
    auto donnees = r.lecture();
    ClipAnim clip(donnees);
    EXPECT_FLOAT_EQ(clip.anchor.x, c.anchor.x);
    EXPECT_FLOAT_EQ(clip.anchor.y, c.anchor.y);
    EXPECT_FLOAT_EQ(clip.pivot.x, c.pivot.x);
    EXPECT_FLOAT_EQ(clip.pivot.y, c.pivot.y);
  }
}

// A record naming the cached "vol" builds a copy that shares the cached clip's descriptions but
// keeps its own playback state. After 100 ms the copy is at frame 6 (100 / 16.67), while the
// cached clip stays at -1, untinted and without children.
TEST_F(ClipEnregistrement, CachedRecordGivesIndependentCopies) {
  EnregistrementClip source;
  source.animation("", true, 1).description(true, "vol", 10, true, {}, 1).enfant("@p.png", 2);
  source.sequence(0, 10, {}, true).sequence(10, 10, {{10, 100000}});
  auto donnees = source.lecture();
  ClipAnim::ajouterCache("vol", std::make_unique<ClipAnim>(donnees));
  ClipAnim& master = *ClipAnim::indexCacheClipAnim.at("vol");

  EnregistrementClip reference;
  reference.cache("vol");
  auto octets = reference.lecture();
  ClipAnim copie(octets);
  EXPECT_EQ(copie.supersecretcode, "vol");
  EXPECT_EQ(copie.typeClipCode, 65);
  EXPECT_EQ(copie.bibliotheque, master.bibliotheque);  // descriptions are shared, not copied

  platform::VirtualClock::advance(100);
  copie.boucle(platform::nowMs());
  copie.teinter(0x00FF00);
  EXPECT_EQ(copie.imageEnCours, 6);
  EXPECT_EQ(master.imageEnCours, -1);
  EXPECT_EQ(master.tint, 0xFFFFFFu);
  EXPECT_EQ(master.childCount(), 0u);
}

// An unknown cache code leaves an image-type clip (73) with no picture code, and logs an error
// naming the code. An unknown type byte leaves an empty clip with no children.
TEST_F(ClipEnregistrement, UnknownCacheCodeOrTypeLeavesEmptyClip) {
  EnregistrementClip reference;
  reference.cache("absent");
  auto octets = reference.lecture();
  ClipAnim copie(octets);
  EXPECT_EQ(copie.typeClipCode, 73);
  EXPECT_TRUE(copie.codeAffichage.empty());
  EXPECT_TRUE(consoleContient("Impossible de charger l'animation en cache [absent]."));

  ChaineOctet inconnu(test::hex("FF FF 58 00 00"));
  ClipAnim vide(inconnu);
  EXPECT_TRUE(vide.codeAffichage.empty());
  EXPECT_EQ(vide.childCount(), 0u);
}

// Writing a clip of unknown type code, or reading text of unknown type letter, raises an error
// with exactly these texts.
TEST_F(ClipEnregistrement, UnknownTypesFailWithTheirTexts) {
  ClipAnim clip;
  clip.typeClipCode = 99;
  EXPECT_EQ(test::erreurDe([&] { clip.serialisation(); }), "Type clip inconnu : 99");
  EXPECT_EQ(test::erreurDe([&] { clip.deserialisationChaine("X#abc"); }), "Type anim inconnu : X");
}

// Each text form, from a bare image to an animation with a curve, labels, escaped quotes and a
// backslash in a nested name, and a creature, must be written back character for character.
TEST_F(ClipEnregistrement, TextFormsWrittenBackAsRead) {
  const std::string textes[] = {
      "I#arme.png",
      "I#arme.png,0.5,12",
      R"(A#{"source":"fx/","boucle":1,"clip":[{"nom":"m","nbImg":20,"boucle":1,"evt":{"3":"pas","12":"coup"},)"
      R"("enfants":[{"nom":"@a.png","acc":[3,-4],"seq":[{"plage":"0>10","bezier":[0.42,0,0.58,1],"t":[1.5,-2],)"
      R"("ax":1,"ay":2,"px":10.25,"py":-3,"ra":1,"ex":2,"ey":0.5,"a":0.3,"c":"ff00"},{"plage":"10,20"}]},)"
      R"({"nom":"sous\"clip\\","seq":[{"plage":"0,20"}]}]},{"nom":"sous\"clip\\","nbImg":1,"enfants":[]}]})",
      R"(C#source=perso/&&@statique=I#corps.png&&@course=A#{"clip":[{"nom":"c","nbImg":1,"enfants":[]}]})",
  };
  for (const auto& texte : textes) {
    ClipAnim clip{std::string_view(texte)};
    EXPECT_EQ(clip.serialisationChaine(), texte);
  }
}

// Text angles are in degrees and are divided by 57.2958. The tint is read as hexadecimal, and a
// text with no source leaves sourceLocale empty.
TEST_F(ClipEnregistrement, TextAnglesAreDegreesAndTintIsHexadecimal) {
  ClipAnim clip(std::string_view(
      R"(A#{"clip":[{"nom":"m","nbImg":1,"enfants":[{"nom":"@a.png","seq":[{"plage":"0,1","r":90,"sx":-45,"c":"7f007f"}]}]}]})"));
  const InfoSequence& s = clip.infoClip->listeEnfant[0].listeSequence->front();
  EXPECT_DOUBLE_EQ(s.rotation, 90 / 57.2958);
  EXPECT_DOUBLE_EQ(s.skewX, -45 / 57.2958);
  EXPECT_EQ(s.teinte, 0x7F007Fu);
  EXPECT_EQ(clip.sourceLocale, "");
}

// Numbers use the shortest text that reads back to the same value: 0.1 + 0.2 keeps all seventeen
// digits, 1e21 switches to an exponent, and 0.000001 does not while 1e-7 does.
TEST_F(ClipEnregistrement, JsonNumbersInShortestDecimalForm) {
  const std::pair<double, const char*> cas[] = {
      {1, "1"}, {-0.5, "-0.5"}, {0.1 + 0.2, "0.30000000000000004"}, {123456789, "123456789"},
      {1e21, "1e+21"}, {1e-7, "1e-7"}, {0.000001, "0.000001"}, {-2.5e-8, "-2.5e-8"}, {0, "0"},
  };
  for (const auto& [valeur, texte] : cas) EXPECT_EQ(JsonZelk::nombre(valeur), texte) << valeur;
}

// A malformed record: a console error naming the clip, nothing built, and the records around it kept.
TEST_F(ClipEnregistrement, MalformedRecordsAreDroppedWithErrorNamingTheClip) {
  // The nested description "spirale" has a child of the same name, so it contains itself.
  EnregistrementClip circulaire;
  circulaire.animation("", true, 2).description(true, "tourbillon", 1, true, {}, 1).enfant("spirale", 1).sequence(0, 1, {});
  circulaire.description(false, "spirale", 1, true, {}, 1).enfant("spirale", 1).sequence(0, 1, {});

  // Forty descriptions, each nesting the next, are deeper than the reader accepts.
  EnregistrementClip profond;
  profond.animation("", true, 40);
  for (int i = 0; i < 40; ++i) {
    profond.description(i == 0, "niveau" + std::to_string(i), 1, true, {}, 1)
        .enfant(i < 39 ? "niveau" + std::to_string(i + 1) : "@fin.png", 1)
        .sequence(0, 1, {});
  }

  // Forty creatures, each inside the previous one, are likewise too deep.
  EnregistrementClip creatures;
  for (int i = 0; i < 40; ++i) creatures.creature("", 1).nom("gigogne");
  creatures.image("@fin.png");

  // A sequence ending at 60000 runs past the description's 10 frames.
  auto horsPlage = test::animationSimple("saut", 10);
  horsPlage.sequence(0, 60000, {});

  // Cutting the last 3 bytes leaves the record ending in the middle of an entry.
  auto tronque = test::animationSimple("course", 10);
  tronque.sequence(0, 10, {{10, 5000}});
  const auto complet = tronque.o.octets();
  ChaineOctet coupe(complet.first(complet.size() - 3));

  // The expected message shows the control byte escaped as \x01.
  EnregistrementClip bizarre;
  bizarre.animation("", true, 1).description(true, std::string("da\x01nse"), 1, true, {}, 0);

  EnregistrementClip imageCassee;
  imageCassee.image(std::string("@a\xED\xA0\x80.png"));  // a lone surrogate

  struct Cas {
    const char* quoi;
    ChaineOctet donnees;
    std::string nom;
  };
  Cas cas[] = {
      {"nested in itself", circulaire.lecture(), "tourbillon"},
      {"nested too deep", profond.lecture(), "niveau0"},
      {"creatures nested too deep", creatures.lecture(), "créature"},
      {"frames past the description", horsPlage.lecture(), "saut"},
      {"truncated", std::move(coupe), "course"},
      {"control byte in a name", bizarre.lecture(), "da\\x01nse"},
      {"surrogate in a picture code", imageCassee.lecture(), "@a\\xED\\xA0\\x80.png"},
  };
  // A good "gardee" entry is cached first. Each failed read then passes a null clip to
  // ajouterCache under the same name, and the closing checks show the null never replaces the kept
  // clip.
  auto gardee = test::animationSimple("gardee", 1);
  gardee.sequence(0, 1, {});
  auto octetsGardee = gardee.lecture();
  ClipAnim::ajouterCache("gardee", ClipAnim::lireEnregistrement(octetsGardee));
  for (auto& c : cas) {
    platform::ConsoleRecord::clear();
    // The name given to lireEnregistrement opens the single console line as "[fichier] Clip
    // illisible", and the line must also name the bad clip.
    auto clip = ClipAnim::lireEnregistrement(c.donnees, "fichier");
    EXPECT_EQ(clip, nullptr) << c.quoi;
    ClipAnim::ajouterCache("gardee", std::move(clip));  // as the start-up data does with each record
    ASSERT_EQ(platform::ConsoleRecord::lines().size(), 1u) << c.quoi;
    EXPECT_EQ(platform::ConsoleRecord::lines()[0].text.rfind("[fichier] Clip illisible", 0), 0u) << c.quoi;
    EXPECT_NE(platform::ConsoleRecord::lines()[0].text.find(c.nom), std::string::npos)
        << c.quoi << ": " << platform::ConsoleRecord::lines()[0].text;
  }
  ASSERT_NE(ClipAnim::indexCacheClipAnim.at("gardee"), nullptr);
  EXPECT_EQ(ClipAnim::indexCacheClipAnim.at("gardee")->childCount(), 1u);
}

// Text forms that are malformed throw an error naming the clip: forty nested creatures, a range
// past 4 frames, an unknown range separator, and cut-off JSON. The cut-off JSON gives "?" because
// the name cannot be read, and the clip is left without children.
TEST_F(ClipEnregistrement, MalformedTextFormsAreRefusedNamingTheClip) {
  std::string gigogne;
  for (int i = 0; i < 40; ++i) gigogne += "C#@gigogne=";
  gigogne += "I#x.png";
  const std::pair<std::string, std::string> cas[] = {
      {gigogne, "gigogne"},
      {R"(A#{"clip":[{"nom":"vol","nbImg":4,"enfants":[{"nom":"@p.png","seq":[{"plage":"0,90"}]}]}]})", "vol"},
      {R"(A#{"clip":[{"nom":"vol","nbImg":4,"enfants":[{"nom":"@p.png","seq":[{"plage":"0-4"}]}]}]})", "vol"},
      {R"(A#{"clip":[{"nom":"vol","nbImg":4,"enfants":[)", "?"},
  };
  for (const auto& [texte, nom] : cas) {
    ClipAnim clip;
    const std::string erreur = test::erreurDe([&] { clip.deserialisationChaine(texte); });
    EXPECT_NE(erreur.find("Clip illisible"), std::string::npos) << erreur;
    EXPECT_NE(erreur.find(nom), std::string::npos) << erreur;
    EXPECT_EQ(clip.childCount(), 0u);
  }
}

// deserialisation throws ErreurZelk on bytes cut one short, and leaves the clip with no picture
// code, no children and no child info.
TEST_F(ClipEnregistrement, FailedReadLeavesTheClipEmpty) {
  auto tronque = test::animationSimple("course", 1);
  tronque.sequence(0, 1, {});
  const auto complet = tronque.o.octets();
  ChaineOctet coupe(complet.first(complet.size() - 1));
  ClipAnim clip;
  EXPECT_THROW(clip.deserialisation(coupe), ErreurZelk);
  EXPECT_TRUE(clip.codeAffichage.empty());
  EXPECT_EQ(clip.childCount(), 0u);
  EXPECT_TRUE(clip.listeInfoEnfant.empty());
}

}  // namespace
}  // namespace lks
