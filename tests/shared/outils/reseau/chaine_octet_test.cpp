/*
 * Checks the byte buffer ChaineOctet against its wire forms. Writers append big-endian fixed-width
 * fields, length-prefixed strings and 7-bit variable-length integers, and move the cursor to the
 * end. Readers decode the same forms from a buffer built on given bytes, and any read past the end
 * throws "Dépassement du tampon" with the cursor back where it started. Further tests cover the
 * storage growth rule, lenient UTF-8 decoding, Base64, sub-buffers that outlive their parent, and
 * zlib or gzip sections. Most tests are case tables: test::hex turns spaced hex text into bytes
 * and back, and test::erreurDe returns the message of the error a call throws.
 */
#include "shared/outils/reseau/ChaineOctet.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/net/zlib.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "tests/shared/erreur.hpp"
#include "tests/shared/octets.hpp"

namespace lks {
namespace {

using test::erreurDe;
using test::hex;

// Each case writes through one or more writers and compares the whole buffer as hex. eDynNS stores
// 7 bits per byte, low bits first, with the high bit meaning "more follows": 300 = 0x12C gives
// 0x2C|0x80 = AC, then 300>>7 = 2 gives 02. eDynS is the signed form. 64 needs a second byte (C0
// 00) because a lone 0x40 would read back as negative, while -64 fits in one byte as 40.
TEST(ChaineOctet, WritersProduceTheWireForms) {
  struct Cas {
    const char* nom;
    std::function<void(ChaineOctet&)> ecrire;
    const char* attendu;
  };
  // Captured by reference in the eTableauOctets case, so it must outlive the table.
  const std::vector<std::uint8_t> troisOctets{1, 2, 3};
  // e8 keeps only the low 8 bits, so 0x1FF and -1 both give FF. eFloat writes the IEEE 754 single
  // form of 1.5 (3F C0 00 00). eChaine counts UTF-8 bytes, not characters, so "é" has length 2.
  // eChaineBrute writes no length at all.
  const Cas cas[] = {
      {"eBool true, false", [](ChaineOctet& c) { c.eBool(true).eBool(false); }, "01 00"},
      {"e8 keeps the low bits", [](ChaineOctet& c) { c.e8(0x1FF).e8(-1); }, "FF FF"},
      {"e16", [](ChaineOctet& c) { c.e16(0x1234); }, "12 34"},
      {"e24", [](ChaineOctet& c) { c.e24(0xABCDEF); }, "AB CD EF"},
      {"e32 of a negative", [](ChaineOctet& c) { c.e32(static_cast<std::uint32_t>(-2)); }, "FF FF FF FE"},
      {"e64 (1)", [](ChaineOctet& c) { c.e64(1); }, "00 00 00 00 00 00 00 01"},
      {"eFloat (1.5)", [](ChaineOctet& c) { c.eFloat(1.5); }, "3F C0 00 00"},
      {"eChaine empty", [](ChaineOctet& c) { c.eChaine(""); }, "00 00"},
      {"eChaine é", [](ChaineOctet& c) { c.eChaine("é"); }, "00 02 C3 A9"},
      {"eChaineDyn empty", [](ChaineOctet& c) { c.eChaineDyn(""); }, "00"},
      {"eChaineDyn ab", [](ChaineOctet& c) { c.eChaineDyn("ab"); }, "02 61 62"},
      {"eChaine32 empty", [](ChaineOctet& c) { c.eChaine32(""); }, "00 00 00 00"},
      {"eChaine32 a", [](ChaineOctet& c) { c.eChaine32("a"); }, "00 00 00 01 61"},
      {"eChaineBrute", [](ChaineOctet& c) { c.eChaineBrute("ab"); }, "61 62"},
      {"eTableauOctets has a 16-bit length", [&](ChaineOctet& c) { c.eTableauOctets(troisOctets); },
       "00 03 01 02 03"},
      {"eDynNS (0)", [](ChaineOctet& c) { c.eDynNS(0); }, "00"},
      {"eDynNS (127)", [](ChaineOctet& c) { c.eDynNS(127); }, "7F"},
      {"eDynNS (300)", [](ChaineOctet& c) { c.eDynNS(300); }, "AC 02"},
      {"eDynNS (max)", [](ChaineOctet& c) { c.eDynNS(0xFFFFFFFF); }, "FF FF FF FF 0F"},
      {"eDynS (0)", [](ChaineOctet& c) { c.eDynS(0); }, "00"},
      {"eDynS (-1)", [](ChaineOctet& c) { c.eDynS(-1); }, "7F"},
      {"eDynS (63)", [](ChaineOctet& c) { c.eDynS(63); }, "3F"},
      {"eDynS (64)", [](ChaineOctet& c) { c.eDynS(64); }, "C0 00"},
      {"eDynS (-64)", [](ChaineOctet& c) { c.eDynS(-64); }, "40"},
      {"ecr (-65)", [](ChaineOctet& c) { c.ecr(-65); }, "BF 7F"},
      {"eDynS (min)", [](ChaineOctet& c) { c.eDynS(std::numeric_limits<std::int32_t>::min()); }, "80 80 80 80 78"},
      {"eDynS (max)", [](ChaineOctet& c) { c.eDynS(std::numeric_limits<std::int32_t>::max()); }, "FF FF FF FF 07"},
  };
  // A fresh buffer for each case, so the bytes from one case never leak into the next.
  for (const auto& c : cas) {
    ChaineOctet tampon;
    c.ecrire(tampon);
    EXPECT_EQ(hex(tampon.octets()), c.attendu) << c.nom;
    // Every writer leaves the cursor at the end of what it wrote.
    EXPECT_EQ(tampon.recupPosition(), tampon.recupTaille()) << c.nom;
  }
}

// Each reader runs on a buffer built from the case's bytes, and its result is turned into text for
// comparison. lBool is true only for 01, so 02 reads as false. l8s reads 80 as -128, and l16s
// reads FF FE as -2.
TEST(ChaineOctet, ReadersDecodeTheWireForms) {
  struct Cas {
    const char* nom;
    const char* octets;
    std::function<std::string(ChaineOctet&)> lire;
    std::string attendu;
  };
  // std::to_string prints a float with six decimals, which is why lFloat expects "1.500000".
  auto nombre = [](auto v) { return std::to_string(v); };
  // lChaine(0) reads a 16-bit length like lChaine(), while lChaine(2) takes 2 as the length and
  // reads no prefix. Without an argument, lTableauOctets reads a 32-bit length, unlike the 16-bit
  // prefix eTableauOctets writes.
  const Cas cas[] = {
      {"lBool 1", "01", [](ChaineOctet& c) { return std::string(c.lBool() ? "vrai" : "faux"); }, "vrai"},
      {"lBool 2 is false", "02", [](ChaineOctet& c) { return std::string(c.lBool() ? "vrai" : "faux"); }, "faux"},
      {"l8", "FF", [&](ChaineOctet& c) { return nombre(c.l8()); }, "255"},
      {"l8s 80", "80", [&](ChaineOctet& c) { return nombre(c.l8s()); }, "-128"},
      {"l16", "FF FE", [&](ChaineOctet& c) { return nombre(c.l16()); }, "65534"},
      {"l16s FF FE", "FF FE", [&](ChaineOctet& c) { return nombre(c.l16s()); }, "-2"},
      {"l24", "AB CD EF", [&](ChaineOctet& c) { return nombre(c.l24()); }, "11259375"},
      {"l32s", "FF FF FF FE", [&](ChaineOctet& c) { return nombre(c.l32s()); }, "-2"},
      {"l64s", "00 00 00 01 00 00 00 02", [&](ChaineOctet& c) { return nombre(c.l64s()); }, "4294967298"},
      {"lFloat", "3F C0 00 00", [&](ChaineOctet& c) { return nombre(c.lFloat()); }, "1.500000"},
      {"lChaine", "00 02 C3 A9", [](ChaineOctet& c) { return c.lChaine(); }, "é"},
      {"lChaine (0) reads a length", "00 01 61", [](ChaineOctet& c) { return c.lChaine(0); }, "a"},
      {"lChaine (2) has its length", "61 62 63", [](ChaineOctet& c) { return c.lChaine(2); }, "ab"},
      {"lChaine length 0", "00 00", [](ChaineOctet& c) { return c.lChaine(); }, ""},
      {"lChaineDyn", "02 61 62", [](ChaineOctet& c) { return c.lChaineDyn(); }, "ab"},
      {"lChaine32", "00 00 00 01 61", [](ChaineOctet& c) { return c.lChaine32(); }, "a"},
      {"lTableauOctets has a 32-bit length", "00 00 00 02 07 08",
       [](ChaineOctet& c) { return hex(c.lTableauOctets()); }, "07 08"},
      {"lTableauOctets (1)", "07 08", [](ChaineOctet& c) { return hex(c.lTableauOctets(1)); }, "07"},
      {"lDynNS AC 02", "AC 02", [&](ChaineOctet& c) { return nombre(c.lDynNS()); }, "300"},
      {"lDynNS stops after five bytes", "FF FF FF FF 7F 01", [&](ChaineOctet& c) {
         // The fifth byte ends the number whatever its high bit, and bits beyond 32 are dropped.
         // FF FF FF FF 7F gives 28 one-bits plus the low four bits of 7F, which is 0xFFFFFFFF,
         // read as -1. The trailing 01 is left unread at position 5.
         const auto v = c.lDynNS();
         return nombre(v) + " @" + nombre(c.recupPosition()); }, "-1 @5"},
      {"lDynS 7F", "7F", [&](ChaineOctet& c) { return nombre(c.lDynS()); }, "-1"},
      {"lDynS BF 7F", "BF 7F", [&](ChaineOctet& c) { return nombre(c.lDynS()); }, "-65"},
      {"lec C0 00", "C0 00", [&](ChaineOctet& c) { return nombre(c.lec()); }, "64"},
      {"lDynS min", "80 80 80 80 78", [&](ChaineOctet& c) { return nombre(c.lDynS()); }, "-2147483648"},
  };
  // hex(string) parses the spaced text into bytes; a buffer built from bytes starts at position 0.
  for (const auto& c : cas) {
    const auto octets = hex(std::string(c.octets));
    ChaineOctet tampon(octets);
    EXPECT_EQ(c.lire(tampon), c.attendu) << c.nom;
  }
}

// Several cases consume part of their input before failing, such as a 16-bit length of 5 followed
// by only two bytes, or a complete-looking 32-bit length of 0x7FFFFFFF. The cursor must still end
// at 0, so a failed read is all or nothing. FF FF FF FF as a 32-bit length is negative and fails
// as well.
TEST(ChaineOctet, ReadsPastTheEndFailAndLeaveTheCursorInPlace) {
  struct Cas {
    const char* nom;
    const char* octets;
    std::function<void(ChaineOctet&)> lire;
  };
  const Cas cas[] = {
      {"l8 on nothing", "", [](ChaineOctet& c) { c.l8(); }},
      {"l16 on one byte", "01", [](ChaineOctet& c) { c.l16(); }},
      {"l64s on seven bytes", "01 02 03 04 05 06 07", [](ChaineOctet& c) { c.l64s(); }},
      {"lChaine length past the end", "00 05 61 62", [](ChaineOctet& c) { c.lChaine(); }},
      {"lChaine with a cut length", "00", [](ChaineOctet& c) { c.lChaine(); }},
      {"lChaineDyn length past the end", "03 61", [](ChaineOctet& c) { c.lChaineDyn(); }},
      {"lTableauOctets i32 length past the end", "00 00 00 03 01 02", [](ChaineOctet& c) { c.lTableauOctets(); }},
      {"lTableauOctets negative length", "FF FF FF FF 01 02", [](ChaineOctet& c) { c.lTableauOctets(); }},
      {"lChaine32 huge length", "7F FF FF FF", [](ChaineOctet& c) { c.lChaine32(); }},
      {"lChaineOctet past the end", "01 02", [](ChaineOctet& c) { c.lChaineOctet(3); }},
      {"lDynNS unfinished", "80 80", [](ChaineOctet& c) { c.lDynNS(); }},
      {"lTableauOctetsCompresse past the end", "00 00 00 09 78", [](ChaineOctet& c) { c.lTableauOctetsCompresse(); }},
  };
  for (const auto& c : cas) {
    const auto octets = hex(std::string(c.octets));
    ChaineOctet tampon(octets);
    // Every case must fail with exactly this message, whichever reader threw.
    EXPECT_EQ(erreurDe([&] { c.lire(tampon); }), "Dépassement du tampon") << c.nom;
    EXPECT_EQ(tampon.recupPosition(), 0u) << c.nom;
  }
}

// Capacity doubles when the size reaches it. If the new size is more than twice the capacity, the
// capacity grows straight to that size instead.
TEST(ChaineOctet, GrowthFollowsTheDoublingRule) {
  ChaineOctet tampon;
  tampon.e8(7);
  EXPECT_EQ(tampon.recupTaille(), 1u);
  EXPECT_EQ(tampon.capacite(), 2u);
  tampon.e8(8);  // size 2 reaches the capacity: doubled
  EXPECT_EQ(tampon.capacite(), 4u);
  // 2 + 8 = 10 bytes is more than 2 × 4, so the capacity becomes 10, not 8.
  tampon.e64(1);  // size 10 is past twice the capacity: grown to the size
  EXPECT_EQ(tampon.capacite(), 10u);
  EXPECT_EQ(hex(tampon.octets()), "07 08 00 00 00 00 00 00 00 01");

  // Writing after moving back cuts the size at the end of that write; the bytes after it stay.
  tampon.defPosition(1);
  // Writing at position 1 sets the size to 2, the end of that write, even though 10 bytes were
  // stored.
  tampon.e8(9);
  EXPECT_EQ(hex(tampon.octets()), "07 09");
  tampon.defPosition(3);
  // Position 3 lies past the size of 2. Byte 2 comes back as the 00 left there by the earlier e64,
  // because the storage beyond the size is kept.
  tampon.e8(5);
  EXPECT_EQ(hex(tampon.octets()), "07 09 00 05");
}

// Each value is chosen so that a lost bit would change it: a full 64-bit pattern, a float with no
// exact short form, a multi-byte negative varint, and text mixing 2- and 4-byte UTF-8.
TEST(ChaineOctet, RoundTripsValuesThatNeedEveryBit) {
  ChaineOctet tampon;
  tampon.e64(0x123456789ABCDEF0ull).eFloat(-0.1f).eDynS(-1234567).eDynNS(0x80000000u).eChaine("Zoë 🧀");
  tampon.resetPosition();
  EXPECT_EQ(static_cast<std::uint64_t>(tampon.l64s()), 0x123456789ABCDEF0ull);
  EXPECT_EQ(tampon.lFloat(), -0.1f);
  EXPECT_EQ(tampon.lDynS(), -1234567);
  // lDynNS returns a signed 32-bit value, so 0x80000000 written unsigned reads back as the int32
  // minimum.
  EXPECT_EQ(tampon.lDynNS(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(tampon.lChaine(), "Zoë 🧀");
  // False means the cursor sits exactly at the end, so nothing was left over or read past.
  EXPECT_FALSE(tampon.contenuRestant());
}

// Both writers clamp a 70000-byte text to 65535 bytes and write a length that matches. The
// pointer-to-member loop runs the same checks for each writer.
TEST(ChaineOctet, LongTextsAreCutAtTheMostALengthCanState) {
  const std::string texte(70000, 'x');
  for (auto ecrire : {&ChaineOctet::eChaine, &ChaineOctet::eChaineDyn}) {
    ChaineOctet tampon;
    (tampon.*ecrire)(texte);
    tampon.resetPosition();
    const auto lu = ecrire == &ChaineOctet::eChaine ? tampon.lChaine() : tampon.lChaineDyn();
    EXPECT_EQ(lu.size(), 65535u);
    EXPECT_FALSE(tampon.contenuRestant());
  }
  ChaineOctet tampon;
  tampon.eChaine(texte);
  // The length is FF FF (65535) and the first text byte follows it; 0x78 is 'x'.
  EXPECT_EQ(hex(tampon.octets().first(3)), "FF FF 78");
}

// The lead byte alone sets how many bytes are taken, and the decoded code point is re-encoded as
// UTF-8. A missing byte counts as zero bits: C3 alone gives C3 80. 8F is taken as a three-byte
// lead whose low four bits are F, so with BF BF the code point is 0xFFFF, or EF BF BF. Following
// bytes keep only their low six bits, so 41 becomes continuation 81. The overlong C0 80 decodes to
// code point 0 and comes out as a single NUL.
TEST(ChaineOctet, DecodesUtf8LenientlyByLeadByte) {
  struct Cas {
    const char* nom;
    const char* octets;
    std::string attendu;
  };
  const Cas cas[] = {
      {"ascii", "41 42", "AB"},
      {"two bytes", "C3 A9", "é"},
      {"three bytes", "E2 82 AC", "€"},
      {"four bytes", "F0 9F A7 80", "🧀"},
      {"sequence cut by the end takes zeros", "C3", std::string("\xC3\x80", 2)},
      {"continuation byte as lead reads three bytes", "8F BF BF", "\xEF\xBF\xBF"},
      {"following bytes are not checked", "C3 41", "\xC3\x81"},
      {"overlong two bytes gives NUL", "C0 80", std::string(1, '\0')},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(ChaineOctet::utf8ByteArrayToString(hex(std::string(c.octets))), c.attendu) << c.nom;
  }
}

// The alphabet includes '+' and '/', and output is padded with '='. Decoding skips newlines and
// spaces, and it accepts a final group without padding, so "Zg" yields 66. A lone character, data
// after padding, a character outside the alphabet, or too much padding all throw "Base64
// invalide".
TEST(ChaineOctet, Base64RoundTripsAndRefusesGarbage) {
  const struct {
    const char* octets;
    const char* base64;
  } cas[] = {{"", ""}, {"66", "Zg=="}, {"66 6F", "Zm8="}, {"66 6F 6F", "Zm9v"}, {"FB FF", "+/8="}};
  for (const auto& c : cas) {
    EXPECT_EQ(ChaineOctet::binaireVersBase64(hex(std::string(c.octets))), c.base64);
    EXPECT_EQ(hex(ChaineOctet::base64VersBinaire(c.base64)), c.octets);
  }
  EXPECT_EQ(hex(ChaineOctet::base64VersBinaire("Zm9\nv Zg")), "66 6F 6F 66");
  for (const char* mauvais : {"Z", "Zg=a", "Zm9v*", "Zg===", "Zm8=="}) {
    EXPECT_EQ(erreurDe([&] { ChaineOctet::base64VersBinaire(mauvais); }), "Base64 invalide") << mauvais;
  }
}

// lTableauOctets returns a span into the buffer's own storage, just past the 4-byte length, not a
// copy. lChaineOctet(3) returns a sub-buffer with its own cursor at 0 that still reads its three
// bytes after both message and octets are destroyed.
TEST(ChaineOctet, ByteRunsAndSubBuffersAreViewsThatKeepTheStorageAlive) {
  ChaineOctet vue;
  std::span<const std::uint8_t> tableau;
  {
    const auto octets = hex("00 00 00 02 0A 0B 01 02 03");
    ChaineOctet message(octets);
    tableau = message.lTableauOctets();
    EXPECT_EQ(tableau.data(), message.octets().data() + 4);
    vue = message.lChaineOctet(3);
  }
  // The message is gone; the sub-buffer still holds its bytes.
  EXPECT_EQ(vue.recupPosition(), 0u);
  EXPECT_EQ(vue.l8(), 1);
  EXPECT_EQ(vue.l16(), 0x0203);
  // The sub-buffer ends after its three bytes, even though the parent had no more bytes either.
  EXPECT_EQ(erreurDe([&] { vue.l8(); }), "Dépassement du tampon");
}

// eChaineOctetCompresse writes a 32-bit length and then a zlib stream, so 0x78 sits at offset 4.
// An empty buffer round-trips to an empty section. lChaineCompresse takes the stream length as an
// argument and also accepts a gzip stream, which starts with 1F 8B.
TEST(ChaineOctet, CompressedSectionsRoundTripAndCorruptOnesFail) {
  ChaineOctet contenu;
  contenu.eChaine("bonjour bonjour bonjour").e32(42);
  ChaineOctet tampon;
  tampon.eChaineOctetCompresse(contenu).eChaineOctetCompresse(ChaineOctet());
  EXPECT_EQ(tampon.octets()[4], 0x78) << "a zlib header";
  tampon.resetPosition();
  EXPECT_EQ(hex(tampon.lTableauOctetsCompresse()), hex(contenu.octets()));
  EXPECT_TRUE(tampon.lTableauOctetsCompresse().empty());

  // A text section given its length; a gzip stream is accepted as well.
  const auto gzip = hex("1F 8B 08 00 00 00 00 00 02 03 3B BC B2 E4 F0 4A 00 D4 6C D1 44 05 00 00 00");
  ChaineOctet section(gzip);
  EXPECT_EQ(section.lChaineCompresse(gzip.size()), "été");

  // Corrupt or cut streams fail with the cursor left in place.
  const auto bon = platform::zlibDeflate(hex("01 02 03 04"));
  auto coupe = bon;
  coupe.resize(coupe.size() - 1);
  auto abime = bon;
  // Offset 3 lies inside the compressed data, after the two-byte zlib header.
  abime[3] ^= 0xFF;
  for (const auto& flux : {coupe, abime, hex("00 01 02 03")}) {
    ChaineOctet mauvais;
    // Each section is framed as the reader expects: a 32-bit length, then the raw stream bytes.
    mauvais.e32(static_cast<std::uint32_t>(flux.size())).eChaineOctet(ChaineOctet(flux));
    mauvais.resetPosition();
    // The message only has to contain this text, because the rest depends on the failing stream.
    EXPECT_NE(erreurDe([&] { mauvais.lTableauOctetsCompresse(); }).find("Section compressée illisible"),
              std::string::npos);
    EXPECT_EQ(mauvais.recupPosition(), 0u);
  }
}

}  // namespace
}  // namespace lks
