#include "platform/system/percent_decoding.hpp"

#include <gtest/gtest.h>

namespace lks::platform {
namespace {

// Each case reads the same text three ways: strict with "+" kept, lenient with "+" kept (paths), and
// lenient with "+" a space (queries).
TEST(PercentDecoding, EscapesPlusSignsAndMalformedEscapes) {
  struct Case {
    std::string_view text;
    std::optional<std::string> strict;
    std::string lenientPath;
    std::string lenientQuery;
  };
  const Case cases[] = {
      {"plain", "plain", "plain", "plain"},
      {"", "", "", ""},
      {"%41%62%2f", "Ab/", "Ab/", "Ab/"},
      {"%2F%2e%2E", "/..", "/..", "/.."},
      {"a+b%2B", "a+b+", "a+b+", "a b+"},
      {"%C3%A9t%C3%A9", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
      {"%00x", std::string("\0x", 2), std::string("\0x", 2), std::string("\0x", 2)},
      {"%ff", "\xff", "\xff", "\xff"},
      // A "%" that starts no escape: refused, or kept with what follows it.
      {"100%", std::nullopt, "100%", "100%"},
      {"%2", std::nullopt, "%2", "%2"},
      {"%g0", std::nullopt, "%g0", "%g0"},
      {"%0g", std::nullopt, "%0g", "%0g"},
      {"%%41", std::nullopt, "%A", "%A"},
      {"a%zz+", std::nullopt, "a%zz+", "a%zz "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(percentDecode(c.text), c.strict);
    EXPECT_EQ(percentDecodeLenient(c.text), c.lenientPath);
    EXPECT_EQ(percentDecodeLenient(c.text, PlusSign::Space), c.lenientQuery);
  }
}

TEST(PercentDecoding, StrictDecodingTreatsPlusAsAskedToo) {
  EXPECT_EQ(percentDecode("a+b", PlusSign::Space), "a b");
}

}  // namespace
}  // namespace lks::platform
