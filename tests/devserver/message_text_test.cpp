/*
 * Checks the devserver's readable message text against wire bytes built by hand with the wire
 * helpers. parseMessage, encodeMessage and formatMessage must agree in both directions.
 * decodeMessage must follow a layout and report the bytes it left, and serverFrame must prefix a
 * variable-length length. The content folder's start-up data must be one (128, 0) message around a
 * single compressed section.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "devserver/protocol/message_codec.hpp"
#include "devserver/protocol/message_text.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"
#include "tests/devserver/wire_bytes.hpp"

namespace lks::devserver {
namespace {

using namespace lks::test::wire;

TEST(MessageText, ReadableFormsEncodeToTheirWireBytesAndPrintBack) {
  struct Case {
    std::string text;
    Bytes wire;
  };
  // Worked encodings: i8 -2 is the byte 0xFE, u24 70000 is 0x011170 over three big-endian bytes,
  // and float 1.5 is the IEEE single 0x3FC00000.
  const Case cases[] = {
      {"(26, 3) i32 1, str \"en\", str \"GB\"", code(26, 3) + i32(1) + str("en") + str("GB")},
      {"(26, 26)", code(26, 26)},
      {"(28, 6) i8 -2", code(28, 6) + u8(0xFE)},
      {"(1, 2) bool true, u8 255, u16 65535, i16 -1, u24 70000, i64 -1",
       code(1, 2) + u8(1) + u8(255) + u16(65535) + u16(0xFFFF) + Bytes{0x01, 0x11, 0x70} + Bytes(8, 0xFF)},
      {"(1, 3) float 1.5", code(1, 3) + Bytes{0x3F, 0xC0, 0x00, 0x00}},
      {"(6, 9) str \"quote \\\" back\\\\slash\\nline \\x01 é\"",
       code(6, 9) + str("quote \" back\\slash\nline \x01 \xC3\xA9")},
      {"(99, 99) hex \"00ff10\"", code(99, 99) + Bytes{0x00, 0xFF, 0x10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Message message = parseMessage(c.text);
    EXPECT_EQ(encodeMessage(message), c.wire);
    EXPECT_EQ(formatMessage(message), c.text);
    // Parsing the printed form again must give an equal message, so formatting loses nothing.
    EXPECT_EQ(parseMessage(formatMessage(message)), message);
  }
}

TEST(MessageText, AcceptsCommentsAndLineBreaksAndRejectsBadValues) {
  EXPECT_EQ(parseMessage("(128, 0) # start-up\n zlib {\n u8 0 # none\n u16 0\n}"),
            parseMessage("(128, 0) zlib { u8 0, u16 0 }"));
  // Each line breaks one rule: a code above 255, a value out of its type's range, an unknown type,
  // an odd-length hex string, an unclosed string or zlib block, missing parentheses, or junk after
  // a number.
  for (const char* bad : {"(256, 0)", "(1, 2) u8 256", "(1, 2) i8 -129", "(1, 2) bool yes", "(1, 2) str \"open",
                          "(1, 2) u9 1", "(1, 2) hex \"abc\"", "(1, 2) zlib { u8 1", "28, 1", "(1, 2) u16 1x"}) {
    EXPECT_THROW(parseMessage(bad), MessageTextError) << bad;
  }
}

TEST(MessageText, DecodesByLayoutAndFailsOnShortMessages) {
  const Bytes bytes = code(176, 5) + str("fr") + str("FR") + u8(0) + u8(1) + str("Verdana") + u8(9);
  std::size_t unread = 0;
  const Message message = decodeMessage(bytes, parseLayout("str str bool bool str"), unread);
  EXPECT_EQ(formatMessage(message), "(176, 5) str \"fr\", str \"FR\", bool false, bool true, str \"Verdana\"");
  // The layout names five fields, so the final u8(9) is left over and counted in unread.
  EXPECT_EQ(unread, 1u);
  // The u16 is there but the string after it is not, which fails with the codec's ErreurZelk
  // rather than MessageTextError.
  EXPECT_THROW(decodeMessage(code(28, 1) + u16(4), parseLayout("u16 str"), unread), ErreurZelk);
}

// A trailing hex field takes whatever the message has left, nothing included: a main job's choice
// carries no skill after the job.
TEST(MessageText, ATrailingHexFieldTakesTheRestEvenWhenNothingIsLeft) {
  const struct {
    Bytes bytes;
    const char* texte;
  } cas[] = {
      {code(144, 30) + u8(1) + u16(2), "(144, 30) bool true, u16 2, hex \"\""},
      {code(144, 30) + u8(0) + u16(3) + u16(31), "(144, 30) bool false, u16 3, hex \"001f\""},
  };
  for (const auto& c : cas) {
    // Starting at 1 shows that decodeMessage overwrites unread rather than leaving it.
    std::size_t unread = 1;
    EXPECT_EQ(formatMessage(decodeMessage(c.bytes, parseLayout("bool u16 hex"), unread)), c.texte);
    EXPECT_EQ(unread, 0u);
  }
}

TEST(MessageText, ServerFramesCarryTheirLengthAsAVariableLengthInteger) {
  EXPECT_EQ(serverFrame(parseMessage("(26, 26)")), Bytes({0x02, 26, 26}));
  const Message large = parseMessage("(6, 9) str \"" + std::string(296, 'a') + "\"");
  const Bytes frame = serverFrame(large);
  // The payload is 2 code bytes, a 2-byte string length and 296 characters, 300 in all; the low
  // seven bits of 300 are 0x2C, sent first with the high bit set as 0xAC, then 300 >> 7 = 2.
  EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 2), Bytes({0xAC, 0x02}));  // 300 bytes
  EXPECT_EQ(frame.size(), 302u);
}

TEST(StartUpData, IsOneMessageWhosePayloadIsOneCompressedSection) {
  std::ifstream in(std::string(LKS_CONTENT_DIR) + "/ressources/data.bin", std::ios::binary);
  const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ChaineOctet data(file);
  EXPECT_EQ(data.l8(), 128);
  EXPECT_EQ(data.l8(), 0);
  ChaineOctet section(data.lTableauOctetsCompresse());
  // Nothing follows the compressed section in the file.
  EXPECT_FALSE(data.contenuRestant());
  // The demo brings animations: the first index is not empty. The game's own tests read the rest.
  EXPECT_GT(section.l8(), 0);
}

}  // namespace
}  // namespace lks::devserver
