/*
 * Rewrites a message description in one left-to-right pass. Quoted texts and `#` comments are
 * copied unchanged, so the word `clip` inside them is left alone. Each standalone word `clip`
 * followed by a quoted name becomes a `hex` field whose digits are the record that writeClipRecord
 * builds from folder/name.clip.
 */
#include "content/tools/clips/clip_fields.hpp"

#include <cctype>

#include "content/tools/clips/clip_writer.hpp"

namespace lks::content {

std::string expandClipFields(const std::string& message, const std::filesystem::path& folder) {
  static constexpr std::string_view kField = "clip";
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  std::size_t i = 0;
  // True past the end or on a character that is not a letter or digit, so `clips` or `myclip` is
  // not taken as the field.
  const auto wordBoundary = [&](std::size_t at) { return at >= message.size() || !std::isalnum(static_cast<unsigned char>(message[at])); };
  while (i < message.size()) {
    const char c = message[i];
    if (c == '"') {  // a text field's value: copied as it is
      const std::size_t end = message.find('"', i + 1);
      // A quote left unclosed copies the rest of the message as it stands.
      const std::size_t stop = end == std::string::npos ? message.size() : end + 1;
      out.append(message, i, stop - i);
      i = stop;
    } else if (c == '#') {  // a comment, to the end of its line
      const std::size_t end = message.find('\n', i);
      const std::size_t stop = end == std::string::npos ? message.size() : end;
      out.append(message, i, stop - i);
      i = stop;
    } else if (message.compare(i, kField.size(), kField) == 0 && (i == 0 || wordBoundary(i - 1)) &&
               wordBoundary(i + kField.size())) {
      std::size_t open = i + kField.size();
      while (open < message.size() && (message[open] == ' ' || message[open] == '\t')) ++open;
      // Only blanks may stand between `clip` and its opening quote; anything else, or a missing
      // closing quote, throws.
      const std::size_t close = open < message.size() && message[open] == '"' ? message.find('"', open + 1)
                                                                               : std::string::npos;
      if (close == std::string::npos) throw ClipDescriptionError("a clip field reads clip \"name\"");
      const std::string name = message.substr(open + 1, close - open - 1);
      out += "hex \"";
      // Each record byte becomes two uppercase hex digits, high nibble first: a byte 0x3C gives
      // "3C", so the field is twice the record's length.
      for (const std::uint8_t byte : writeClipRecord(folder / (name + ".clip"))) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0xF];
      }
      out += '"';
      // Scanning resumes after the name's closing quote, so the name itself is never re-examined.
      i = close + 1;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace lks::content
