/*
 * Tests two pieces: the frame reader, which cuts a client byte stream into sequenced messages, and
 * the sequence check. Streams are built with the wire helpers. A Collected functor records each
 * frame as a (sequence, message bytes) pair, so results can be compared whole.
 */
#include <gtest/gtest.h>

#include "devserver/game/frame_reader.hpp"
#include "tests/devserver/wire_bytes.hpp"

namespace lks::devserver {
namespace {

using namespace lks::test::wire;

struct Collected {
  std::vector<std::pair<int, Bytes>> frames;
  // Copies the message into Bytes so each recorded frame compares by value with the expected pair.
  void operator()(const ClientFrame& f) { frames.emplace_back(f.sequence, Bytes(f.message.begin(), f.message.end())); }
};

TEST(FrameReader, CutsFramesWhereverTheBytesAreSplit) {
  const Bytes a = code(26, 26);
  const Bytes b = code(6, 9) + str(std::string(300, 'b'));  // a two-byte length prefix
  const Bytes stream = clientFrame(4, a) + clientFrame(5, b) + clientFrame(6, a);
  // Every way of cutting the stream in two gives the same three frames.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    FrameReader reader(1024);
    Collected collected;
    const auto onFrame = [&](const ClientFrame& f) { collected(f); };
    // Cuts at 0 and at stream.size() make one of the two feeds empty, which must also succeed.
    ASSERT_TRUE(reader.feed(std::span(stream).first(cut), onFrame));
    ASSERT_TRUE(reader.feed(std::span(stream).subspan(cut), onFrame));
    ASSERT_EQ(collected.frames.size(), 3u) << "cut at " << cut;
    EXPECT_EQ(collected.frames[0], std::make_pair(4, a));
    EXPECT_EQ(collected.frames[1], std::make_pair(5, b));
    EXPECT_EQ(collected.frames[2], std::make_pair(6, a));
    EXPECT_EQ(reader.pendingBytes(), 0u);
  }
}

TEST(FrameReader, KeepsAPartialFrameAndRefusesLengthsItCannotHold) {
  FrameReader reader(1024);
  Collected collected;
  const auto onFrame = [&](const ClientFrame& f) { collected(f); };
  // An incomplete frame is buffered: all three bytes stay pending and nothing is delivered.
  EXPECT_TRUE(reader.feed(Bytes{0x05, 0x00, 26}, onFrame));
  EXPECT_EQ(reader.pendingBytes(), 3u);
  EXPECT_TRUE(collected.frames.empty());

  FrameReader tooLong(1024);
  // A declared length of 1025 exceeds the 1024 limit. The fault text names the limit, and the
  // buffered bytes are dropped.
  EXPECT_FALSE(tooLong.feed(length(1025) + u8(0), onFrame));
  EXPECT_NE(tooLong.fault().find("1024"), std::string::npos);
  EXPECT_EQ(tooLong.pendingBytes(), 0u);
  EXPECT_FALSE(tooLong.feed(clientFrame(0, code(26, 26)), onFrame));  // nothing after a fault

  FrameReader sixBytePrefix(1024);
  // Passes if either feed refuses. The prefix is still unfinished after six bytes.
  EXPECT_FALSE(sixBytePrefix.feed(Bytes{0x80, 0x80, 0x80, 0x80, 0x80}, onFrame) &&
               sixBytePrefix.feed(Bytes{0x80}, onFrame));
  EXPECT_TRUE(collected.frames.empty());
}

TEST(SequenceCheck, RunsFromZeroToNinetyNineAndReportsEachSlipOnce) {
  SequenceCheck check;
  // 250 frames count 0..99 and wrap back to 0. The last one is 49, so 50 is expected next; check
  // returns -1 on a match and the expected number on a slip.
  for (int i = 0; i < 250; ++i) ASSERT_EQ(check.check(static_cast<std::uint8_t>(i % 100)), -1) << i;
  EXPECT_EQ(check.check(60), 50);  // skipped ten
  EXPECT_EQ(check.check(61), -1);  // follows the client from there
  EXPECT_EQ(check.check(61), 62);  // repeated
  EXPECT_EQ(check.check(150), 62);  // out of range
}

}  // namespace
}  // namespace lks::devserver
