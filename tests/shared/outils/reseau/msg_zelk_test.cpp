/*
 * Checks how MsgZelk lays out bytes: the 16-bit code goes high byte first, codes are described in
 * lower-case hex with both bytes in decimal, and frames put a length and a sequence byte before
 * the code.
 */
#include "shared/outils/reseau/MsgZelk.hpp"

#include <gtest/gtest.h>

#include "tests/shared/octets.hpp"

namespace lks {
namespace {

using test::hex;

TEST(MsgZelk, StartsWithItsCodeHighByteFirst) {
  EXPECT_EQ(hex(MsgZelk::nv(28, 1).octets()), "1C 01");
  EXPECT_EQ(hex(MsgZelk::nv(0x1A1A).octets()), "1A 1A");
  EXPECT_EQ(MsgZelk::fusionCode(176, 5), 0xB005);
}

TEST(MsgZelk, NamesCodesInLowerCaseHexadecimal) {
  EXPECT_EQ(MsgZelk::decrireCode(0x1A1A), "0x1a1a (26, 26)");
  EXPECT_EQ(MsgZelk::decrireCode(MsgZelk::fusionCode(5, 21)), "0x515 (5, 21)");
  EXPECT_EQ(MsgZelk::decrireCode(0), "0x0 (0, 0)");
}

TEST(MsgZelk, FramesCarryTheLengthAndTheSequenceByte) {
  auto court = MsgZelk::nv(28, 6);
  court.e8(9);
  EXPECT_EQ(hex(court.recupMessageAvecEntete(0)), "03 00 1C 06 09");

  // 300 bytes of code and fields: the length takes two bytes.
  auto long_ = MsgZelk::nv(6, 6);
  for (int i = 0; i < 298; ++i) long_.e8(i);
  const auto trame = long_.recupMessageAvecEntete(99);
  ASSERT_EQ(trame.size(), 303u);
  // 300 body bytes give AC 02: the low seven bits, 44, with the top bit set, then 2. 63 is the
  // sequence byte 99, and 303 adds these three bytes to the body.
  EXPECT_EQ(hex(std::span(trame).first(5)), "AC 02 63 06 06");
  EXPECT_EQ(trame.back(), 297 & 0xFF);
}

}  // namespace
}  // namespace lks
