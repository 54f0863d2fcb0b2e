/*
 * Decodes percent escapes in one pass and can optionally turn "+" into a space. A "%" not followed
 * by two hex digits makes the strict decode return nothing, while the lenient decode keeps it as
 * written.
 */
#include "platform/system/percent_decoding.hpp"

namespace lks::platform {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> decode(std::string_view text, PlusSign plus, bool keepBadEscapes) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+' && plus == PlusSign::Space) {
      out += ' ';
      continue;
    }
    if (c != '%') {
      out += c;
      continue;
    }
    // For "%4a", high is 4 and low is 10, so the byte is 74 and i skips both digits. A "%4" at the
    // end lacks a second digit and counts as a bad escape.
    const int high = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
    if (high < 0 || low < 0) {
      if (!keepBadEscapes) return std::nullopt;
      out += c;
      continue;
    }
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

}  // namespace

std::optional<std::string> percentDecode(std::string_view text, PlusSign plus) { return decode(text, plus, false); }

// With keepBadEscapes set, decode has no path that returns nothing, so the optional always holds a
// string.
std::string percentDecodeLenient(std::string_view text, PlusSign plus) { return *decode(text, plus, true); }

}  // namespace lks::platform
