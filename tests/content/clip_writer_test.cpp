/*
 * Checks the clip writer against exact byte sequences: each text description is compiled by
 * writeClipRecordFromText with the test clip folder and the source name "essai", and the whole
 * output is compared. animationAvec and entete isolate the sequence-entry bytes by wrapping
 * properties in a fixed animation whose prefix is known. The error cases check only that the
 * ClipDescriptionError message contains a fragment. The last test checks that clip fields in a
 * message description are turned into their records as hex.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/tools/clips/clip_fields.hpp"
#include "content/tools/clips/clip_writer.hpp"

namespace lks::content {
namespace {

using Octets = std::vector<std::uint8_t>;

// The source name "essai" is why error messages are expected to begin with "essai:1:".
Octets ecrire(const std::string& texte) { return writeClipRecordFromText(texte, LKS_TEST_CLIPS, "essai"); }

// A one-child, one-sequence animation around `proprietes`, for checking the entries alone.
std::string animationAvec(const std::string& proprietes) {
  // With frames 2 and seq 0,2 the sequence covers the whole animation, so only the properties
  // differ from case to case.
  return "animation { desc \"a\" frames 2 { child \"@p.png\" { seq 0,2 { " + proprietes + " } } } }";
}
// The bytes of that animation up to its entries.
Octets entete() {
  // This prefix has to be changed whenever animationAvec changes. In each case the entry bytes
  // that follow it begin with their count, so {0} means no entries.
  return {0xFF, 0xFF, 65, 0, 1, 0, 1,              // marker, type, no source, loops, one description
          1, 0, 1, 'a', 0, 2, 1, 0,               // principal, "a", 2 frames, loops, no label
          0, 1, 0, 6, '@', 'p', '.', 'p', 'n', 'g',  // one child "@p.png"
          0,                                       // no anchor
          0, 1, 0, 0, 0, 0, 0, 2};                 // one sequence: held, no curve, frames 0 to 2
}

TEST(ClipWriter, WritesRecordsByteForByte) {
  struct Cas {
    const char* nom;
    std::string texte;
    Octets octets;
  };
  const Cas cas[] = {
      {"a picture without anchor", "image \"@x.png\"", {0xFF, 0xFF, 0x49, 0, 6, '@', 'x', '.', 'p', 'n', 'g', 0}},
      {"a picture anchored at its centre",
       "image \"@x.png\" anchor 0.5 0.5",
       {0xFF, 0xFF, 0x49, 0, 6, '@', 'x', '.', 'p', 'n', 'g', 1, 0, 0, 0x01, 0xF4, 0, 0, 0x01, 0xF4}},
      {"a zero anchor is left out", "image \"@x.png\" anchor 0 0",
       {0xFF, 0xFF, 0x49, 0, 6, '@', 'x', '.', 'p', 'n', 'g', 0}},
      {"a cached clip", "cached \"fx\"", {0xFF, 0xFF, 35, 0, 2, 'f', 'x'}},
      {"a creature with its folder and two animations in order",
       "creature source \"p/\" { anim \"b\" image \"@b.png\" anim \"a\" cached \"c\" }",
       {0xFF, 0xFF, 67, 1, 0, 2, 'p', '/', 2,                             //
        0, 1, 'b', 0x49, 0, 6, '@', 'b', '.', 'p', 'n', 'g', 0,            //
        0, 1, 'a', 35, 0, 1, 'c'}},
  };
  // EXPECT_EQ lets the loop run every case, and the streamed name shows which one failed.
  for (const Cas& c : cas) EXPECT_EQ(ecrire(c.texte), c.octets) << c.nom;
}

TEST(ClipWriter, WritesSequenceEntriesInCodeOrderWithoutDefaults) {
  struct Cas {
    const char* nom;
    std::string proprietes;
    Octets entrees;
  };
  // Taken together, the cases show that default values are dropped, that entries follow their
  // codes rather than the order of the text, and that a value can become equal to its default
  // after truncation and then be dropped as well.
  const Cas cas[] = {
      {"nothing", "", {0}},
      {"defaults are left out", "x 0 scale 1 alpha 1 tint #FFFFFF rotation 0 turn 0 point 0 0", {0}},
      {"given in any order, written by code", "tint #FF0000 y -2.5 x 1",
       {3, 10, 0, 0, 0x03, 0xE8, 11, 0xFF, 0xFF, 0xF6, 0x3C, 41, 0, 0xFF, 0, 0}},
      // 90° is 1.5707963 rad; × 50000 truncated is 78539.
      {"rotation in degrees, × 50000 radians, truncated", "rotation 90", {1, 20, 0, 1, 0x32, 0xCB}},
      {"negative values truncate toward zero", "x -0.0019", {1, 10, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"opacity on 16 bits", "alpha 0.5", {1, 40, 0x01, 0xF4}},
      {"extra turns: 1 forwards, 2 backwards", "turn -1", {1, 23, 2}},
      {"scale sets both axes", "scale 2", {2, 30, 0, 0, 0x07, 0xD0, 31, 0, 0, 0x07, 0xD0}},
      {"a transformation point carries two values", "point 1 -1",
       {1, 1, 0, 0, 0x03, 0xE8, 0xFF, 0xFF, 0xFC, 0x18}},
      {"a value truncated to its default is left out", "scalex 1.0004", {0}},
  };
  for (const Cas& c : cas) {
    Octets attendu = entete();
    // Every expected value is the shared prefix plus its entries, so a change to the animation
    // layout breaks all the cases together.
    attendu.insert(attendu.end(), c.entrees.begin(), c.entrees.end());
    EXPECT_EQ(ecrire(animationAvec(c.proprietes)), attendu) << c.nom;
  }
}

TEST(ClipWriter, WritesLabelsInFrameOrderAndCurves) {
  // The labels are given as 7 then 3 but must come out in frame order, and "once" makes the
  // record's loop byte follow its main description.
  const Octets octets = ecrire(
      "animation { desc \"a\" frames 9 once { label 7 \"b\" label 3 \"a\" "
      "child \"@p.png\" anchor 20 -3 { seq 0>4 curve 0.42 0 0.58 1 { } seq 4,9 { } } } }");
  const Octets attendu = {0xFF, 0xFF, 65, 0, 0, 0, 1,                 // does not loop, like its main description
                          1, 0, 1, 'a', 0, 9, 0,                      //
                          2, 0, 3, 0, 1, 'a', 0, 7, 0, 1, 'b',        // labels 3, then 7
                          0, 1, 0, 6, '@', 'p', '.', 'p', 'n', 'g',   //
                          1, 0, 20, 0xFF, 0xFD,                       // anchor (20, −3)
                          0, 2,                                       //
                          1, 1, 0x01, 0xA4, 0, 0, 0x02, 0x44, 0x03, 0xE8, 0, 0, 0, 4, 0,  //
                          0, 0, 0, 4, 0, 9, 0};
  EXPECT_EQ(octets, attendu);
}

TEST(ClipWriter, RefusesDescriptionsThatCannotBeRead) {
  struct Cas {
    const char* nom;
    std::string texte;
    std::string erreur;
  };
  const Cas cas[] = {
      {"a description nested in itself",
       "animation { desc \"a\" frames 2 { child \"b\" { seq 0,2 { } } } desc \"b\" frames 1 { child \"a\" { seq 0,1 { } } } }",
       "contains itself"},
      {"a child naming no description", "animation { desc \"a\" frames 2 { child \"z\" { seq 0,2 { } } } }",
       "names no description"},
      {"a range past the frames", "animation { desc \"a\" frames 2 { child \"@p\" { seq 0,3 { } } } }",
       "within 2 frames"},
      {"a child without sequence", "animation { desc \"a\" frames 2 { child \"@p\" { } } }", "at least one sequence"},
      {"an unknown property", animationAvec("colour 3"), "essai:1: unknown sequence property \"colour\""},
      {"an opacity out of range", animationAvec("alpha -1"), "opacity"},
      {"an unknown body", "sprite \"@x\"", "expected image, cached, animation or creature"},
      {"a missing include", "include \"absent.clip\"", "cannot read"},
      {"something after the clip", "cached \"a\" cached \"b\"", "after the clip"},
  };
  for (const Cas& c : cas) {
    // ADD_FAILURE catches a case that throws nothing; any exception of another type escapes the
    // loop and fails the whole test.
    try {
      ecrire(c.texte);
      ADD_FAILURE() << c.nom << ": no error";
    } catch (const ClipDescriptionError& erreur) {
      // Matching a fragment lets the wording around it change without breaking the test.
      EXPECT_NE(std::string(erreur.what()).find(c.erreur), std::string::npos) << c.nom << ": " << erreur.what();
    }
  }
}

TEST(ClipFields, NamedClipsBecomeTheirRecordsInAMessageDescription) {
  // The demo's particle effect: the picture "@fx/particule.png" anchored at (0.5, 0.5).
  const std::string message = "(1, 2) str \"a clip\" # clip \"none\"\nu8 1, clip \"fx/particule\"";
  // Only the clip field in field position is replaced. The "clip" inside a string literal and the
  // one after "#" are left as they are, and the replacement is the referenced record from the demo
  // folder written as a hex string.
  EXPECT_EQ(expandClipFields(message, LKS_DEMO_CLIPS),
            "(1, 2) str \"a clip\" # clip \"none\"\nu8 1, hex \"FFFF490011"
            "4066782F706172746963756C652E706E67"
            "01000001F4000001F4\"");
}

}  // namespace
}  // namespace lks::content
