/*
 * Compiles a clip description text into a big-endian byte record. tokenise splits the text into
 * tokens that carry their file:line, expanding includes in place. A recursive-descent Parser then
 * walks them once, writing through Bytes; nested parts are built in separate Bytes so their counts
 * can be written before them. Any error throws ClipDescriptionError naming the location of the
 * token at fault. writeClipRecord reads a file first, and includes resolve against the folder of
 * the file that names them.
 */
#include "content/tools/clips/clip_writer.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

namespace lks::content {
namespace {

// Top-level text is depth 0, so at most 16 nested include levels are followed; an include cycle
// stops here instead of recursing forever.
constexpr int kMaxIncludeDepth = 16;

struct Token {
  std::string text;
  bool quoted = false;
  std::string where;  // "file:line", for messages
};

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The stream is checked after reading, so a missing or unreadable file throws here.
  if (!in) throw ClipDescriptionError("cannot read " + path.string());
  return text.str();
}

// Splits a description into tokens: braces alone, quoted texts, and runs of other characters; expands
// `include "file"` in place.
void tokenise(const std::string& text, const std::filesystem::path& folder, const std::string& name, int depth,
              std::vector<Token>& tokens) {
  int line = 1;
  std::size_t i = 0;
  const auto where = [&] { return name + ":" + std::to_string(line); };
  while (i < text.size()) {
    // A `#` starts a comment only when a blank, a newline or the end follows it, so a word such as
    // `#FF0000` stays a token.
    const char c = text[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#' && (i + 1 >= text.size() || text[i + 1] == ' ' || text[i + 1] == '\n')) {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '{' || c == '}') {
      tokens.push_back({std::string(1, c), false, where()});
      ++i;
    } else if (c == '"') {
      std::string value;
      ++i;
      while (i < text.size() && text[i] != '"') {
        if (text[i] == '\n') throw ClipDescriptionError(where() + ": text not closed on its line");
        // A backslash takes the next character literally: `\"` yields a quote inside the text.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        value += text[i++];
      }
      // Reaching the end without a closing quote.
      if (i >= text.size()) throw ClipDescriptionError(where() + ": text not closed");
      ++i;
      tokens.push_back({value, true, where()});
    } else {
      std::string value;
      while (i < text.size() && std::string_view(" \t\r\n{}\"").find(text[i]) == std::string_view::npos) value += text[i++];
      tokens.push_back({value, false, where()});
    }
    // Checked after every token: an unquoted `include` followed by a quoted text is replaced by
    // the included file's tokens. A quoted "include" is plain text.
    if (tokens.size() >= 2 && !tokens[tokens.size() - 2].quoted && tokens[tokens.size() - 2].text == "include" &&
        tokens.back().quoted) {
      const std::filesystem::path included = folder / tokens.back().text;
      tokens.resize(tokens.size() - 2);
      if (depth >= kMaxIncludeDepth) throw ClipDescriptionError(where() + ": includes nested too deep");
      // The included file is tokenised with its own folder and name, so its positions and its own
      // includes resolve against itself; its tokens append to the same list.
      tokenise(readFile(included), included.parent_path(), included.filename().string(), depth + 1, tokens);
    }
  }
}

// Big-endian record bytes.
class Bytes {
 public:
  void u8(unsigned value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
  void u16(unsigned value) {
    u8(value >> 8 & 0xFF);
    u8(value & 0xFF);
  }
  // Keeps the two's-complement low 16 bits: -1 is written as FF FF.
  void i16(int value) { u16(static_cast<unsigned>(value) & 0xFFFF); }
  void i32(std::int32_t value) {
    // High half first: -2 is written FF FF FF FE.
    const auto v = static_cast<std::uint32_t>(value);
    u16(v >> 16);
    u16(v & 0xFFFF);
  }
  void boolean(bool value) { u8(value ? 1 : 0); }
  void text(const std::string& value) {
    // Length prefix of 16 bits; the Parser writes only texts from quoted(), which rejects anything
    // over 0xFFFF bytes.
    u16(static_cast<unsigned>(value.size()));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
  }
  void append(const Bytes& other) { bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end()); }
  // Moves the bytes out; the object is not reused afterwards.
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// A sequence entry as the record carries it: its code and its scaled integer values.
struct Entry {
  int code;
  std::vector<std::int32_t> values;
};

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  std::vector<std::uint8_t> record() {
    Bytes out;
    // Two 0xFF bytes precede the body.
    out.u16(0xFFFF);
    body(out);
    // A description holds exactly one clip; any token after it is an error.
    if (position_ < tokens_.size()) fail("unexpected \"" + peek().text + "\" after the clip");
    return out.take();
  }

 private:
  [[noreturn]] void fail(const std::string& message) const {
    // Points at the current token, else at the last one, else at "description" when the input had
    // no tokens.
    const std::string where = position_ < tokens_.size()    ? tokens_[position_].where
                              : tokens_.empty() ? "description"
                                                : tokens_.back().where;
    throw ClipDescriptionError(where + ": " + message);
  }
  const Token& peek() const {
    if (position_ >= tokens_.size()) fail("unexpected end of the description");
    return tokens_[position_];
  }
  // Only unquoted tokens match, so a quoted "}" is text, not a brace.
  bool at(std::string_view word) const {
    return position_ < tokens_.size() && !tokens_[position_].quoted && tokens_[position_].text == word;
  }
  bool accept(std::string_view word) {
    if (!at(word)) return false;
    ++position_;
    return true;
  }
  void expect(std::string_view word) {
    // When the tokens are exhausted, peek() fails first, with an end-of-description message.
    if (!accept(word)) fail("expected \"" + std::string(word) + "\", found \"" + peek().text + "\"");
  }
  std::string quoted() {
    const Token& token = peek();
    if (!token.quoted) fail("expected a quoted text, found \"" + token.text + "\"");
    ++position_;
    if (token.text.size() > 0xFFFF) fail("text too long");
    return token.text;
  }
  double number() {
    const Token& token = peek();
    double value = 0;
    // from_chars refuses a leading '+', so one is skipped: "+2.5" reads as 2.5.
    const char* begin = token.text.data() + (token.text.starts_with('+') ? 1 : 0);
    const char* end = token.text.data() + token.text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole token must be a finite number: "1.5x", "inf" and quoted numbers are rejected.
    if (token.quoted || error != std::errc() || stop != end || !std::isfinite(value)) {
      fail("expected a number, found \"" + token.text + "\"");
    }
    ++position_;
    return value;
  }
  long integer(long low, long high, const char* what) {
    const double value = number();
    // 2.0 is accepted as 2; 2.5, or a value outside low..high, fails.
    if (value != std::floor(value) || value < static_cast<double>(low) || value > static_cast<double>(high)) {
      // Steps back so the error points at the offending number rather than the token after it.
      --position_;
      fail(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return static_cast<long>(value);
  }
  // A real value as the record scales it: multiplied, then truncated toward zero.
  std::int32_t scaled(double value, double factor) {
    // Truncation toward zero: -1.2345 with factor 1000 gives -1234.
    const double product = std::trunc(value * factor);
    // Checked on the double before the cast, so the conversion never overflows.
    if (product < std::numeric_limits<std::int32_t>::min() || product > std::numeric_limits<std::int32_t>::max()) {
      fail("value out of range");
    }
    return static_cast<std::int32_t>(product);
  }

  void body(Bytes& out) {
    if (accept("image")) {
      // The four kinds of body are told apart by this first byte.
      out.u8(73);
      const std::string code = quoted();
      if (!code.starts_with('@')) fail("an image shows a picture code beginning with \"@\"");
      out.text(code);
      std::int32_t ax = 0, ay = 0;
      if (accept("anchor")) {
        // Anchors are stored in thousandths: 0.5 becomes 500.
        ax = scaled(number(), 1000);
        ay = scaled(number(), 1000);
      }
      // A flag, then the anchor only when it is not zero, so `anchor 0 0` writes the same bytes as
      // no anchor.
      out.boolean(ax != 0 || ay != 0);
      if (ax != 0 || ay != 0) {
        out.i32(ax);
        out.i32(ay);
      }
    } else if (accept("cached")) {
      out.u8(35);
      out.text(quoted());
    } else if (accept("animation")) {
      out.u8(65);
      source(out);
      animation(out);
    } else if (accept("creature")) {
      out.u8(67);
      source(out);
      creature(out);
    } else {
      fail("expected image, cached, animation or creature, found \"" + peek().text + "\"");
    }
  }

  void source(Bytes& out) {
    // A missing source and an empty source both write only a false flag.
    const std::string folder = accept("source") ? quoted() : std::string();
    out.boolean(!folder.empty());
    if (!folder.empty()) out.text(folder);
  }

  void creature(Bytes& out) {
    expect("{");
    // Animations are buffered so their count can be written ahead of them.
    Bytes animations;
    std::set<std::string> names;
    unsigned count = 0;
    while (!accept("}")) {
      expect("anim");
      const std::string name = quoted();
      if (!names.insert(name).second) fail("animation \"" + name + "\" given twice");
      animations.text(name);
      body(animations);
      // Counted after each animation is written; the 256th fails, keeping the count within its
      // single byte.
      if (++count > 255) fail("a creature holds at most 255 animations");
    }
    out.u8(count);
    out.append(animations);
  }

  // Each description's bytes are complete before the nesting of the whole animation is checked.
  struct Description {
    std::string name;
    bool loops = true;
    Bytes bytes;
    std::vector<std::string> nested;  // child codes naming descriptions
    std::string where;
  };

  void animation(Bytes& out) {
    expect("{");
    std::vector<Description> descriptions;
    while (!accept("}")) descriptions.push_back(description());
    // An empty `{}` is refused.
    if (descriptions.empty()) fail("an animation needs at least one description");
    checkNesting(descriptions);
    // The clip's own loop flag is its main description's: the client keeps one flag for both.
    out.boolean(descriptions.front().loops);
    out.u16(static_cast<unsigned>(descriptions.size()));
    bool principal = true;
    for (auto& description : descriptions) {
      // Only the first description is flagged as principal.
      out.boolean(principal);
      principal = false;
      out.append(description.bytes);
    }
  }

  // Every nested name must be a description of the same animation, and no description may contain
  // itself, directly or through others.
  void checkNesting(const std::vector<Description>& descriptions) {
    std::map<std::string, const Description*> byName;
    for (const auto& description : descriptions) {
      // Names must be unique, because children refer to descriptions by name.
      if (!byName.emplace(description.name, &description).second) {
        throw ClipDescriptionError(description.where + ": description \"" + description.name + "\" given twice");
      }
    }
    std::set<std::string> done;
    // Depth-first search: path holds the chain being followed and done the descriptions already
    // cleared. For A containing B and B containing A, visiting A gives path [A], then B gives [A,
    // B], and B's child A is found on the path and throws.
    std::function<void(const Description&, std::vector<std::string>&)> visit = [&](const Description& d,
                                                                                     std::vector<std::string>& path) {
      // A description already cleared is not walked again, so shared children are checked only
      // once.
      if (done.contains(d.name)) return;
      path.push_back(d.name);
      for (const auto& child : d.nested) {
        const auto it = byName.find(child);
        if (it == byName.end()) {
          throw ClipDescriptionError(d.where + ": child \"" + child + "\" names no description of this animation");
        }
        if (std::find(path.begin(), path.end(), child) != path.end()) {
          throw ClipDescriptionError(d.where + ": description \"" + child + "\" contains itself");
        }
        visit(*it->second, path);
      }
      path.pop_back();
      done.insert(d.name);
    };
    for (const auto& description : descriptions) {
      std::vector<std::string> path;
      visit(description, path);
    }
  }

  Description description() {
    Description d;
    // Taken before `desc` is consumed, so nesting errors point at the description's first line.
    d.where = peek().where;
    expect("desc");
    d.name = quoted();
    expect("frames");
    // From 1 to 65535 frames; the lower bound keeps frames - 1 below from wrapping.
    const auto frames = static_cast<unsigned>(integer(1, 0xFFFF, "a frame count"));
    // A description loops unless `once` follows its frame count.
    d.loops = !accept("once");
    expect("{");
    std::map<unsigned, std::string> labels;
    Bytes children;
    unsigned childCount = 0;
    while (!accept("}")) {
      if (accept("label")) {
        // Labels sit on frames 0 to frames - 1: with 12 frames, 11 is the last valid one.
        const auto frame = static_cast<unsigned>(integer(0, frames - 1, "a label's frame"));
        // A second label on the same frame is refused.
        if (!labels.emplace(frame, quoted()).second) fail("two labels on one frame");
      } else {
        child(children, frames, d.nested);
        if (++childCount > 0xFFFF) fail("too many children");
      }
    }
    // Checked once all labels are read, so the count fits its single byte.
    if (labels.size() > 255) fail("a description holds at most 255 labels");
    d.bytes.text(d.name);
    d.bytes.u16(frames);
    d.bytes.boolean(d.loops);
    d.bytes.u8(static_cast<unsigned>(labels.size()));
    for (const auto& [frame, text] : labels) {  // ascending frames, as the client writes them
      d.bytes.u16(frame);
      d.bytes.text(text);
    }
    d.bytes.u16(childCount);
    d.bytes.append(children);
    return d;
  }

  void child(Bytes& out, unsigned frames, std::vector<std::string>& nested) {
    expect("child");
    const std::string code = quoted();
    if (code.empty()) fail("a child needs a code");
    // Codes beginning with neither '@' nor '#' are taken as names of sibling descriptions, and
    // checkNesting verifies them later.
    if (!code.starts_with('@') && !code.starts_with('#')) nested.push_back(code);
    out.text(code);
    int ax = 0, ay = 0;
    if (accept("anchor")) {
      // Unlike an image's anchor, a child's anchor is a whole number in the signed 16-bit range,
      // written unscaled.
      ax = static_cast<int>(integer(-32768, 32767, "a child's anchor"));
      ay = static_cast<int>(integer(-32768, 32767, "a child's anchor"));
    }
    out.boolean(ax != 0 || ay != 0);
    if (ax != 0 || ay != 0) {
      out.i16(ax);
      out.i16(ay);
    }
    expect("{");
    Bytes sequences;
    unsigned count = 0;
    while (!accept("}")) {
      sequence(sequences, frames);
      if (++count > 0xFFFF) fail("too many sequences");
    }
    // A child without sequences is refused.
    if (count == 0) fail("child \"" + code + "\" needs at least one sequence");
    out.u16(count);
    out.append(sequences);
  }

  void sequence(Bytes& out, unsigned frames) {
    expect("seq");
    // Copied, because position_ moves on before the range is parsed.
    const Token range = peek();
    ++position_;
    // The first '>' or ',' splits the range: "0>12" gives first 0 and end 12.
    const auto mark = range.text.find_first_of(">,");
    if (range.quoted || mark == std::string::npos) fail("a range reads FIRST>END or FIRST,END");
    unsigned first = 0, end = 0;
    const auto parse = [&](std::string_view text, unsigned& value) {
      const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // Each side must be a non-empty unsigned whole number; a minus sign or extra characters
      // fail.
      if (error != std::errc() || stop != text.data() + text.size() || text.empty()) fail("bad range " + range.text);
    };
    parse(std::string_view(range.text).substr(0, mark), first);
    parse(std::string_view(range.text).substr(mark + 1), end);
    // The end may equal the frame count but not exceed it: with 12 frames, "0>12" passes, while
    // "5>5" and "0>13" fail.
    if (first >= end || end > frames) {
      fail("range " + range.text + " must start before its end, within " + std::to_string(frames) + " frames");
    }
    // Records which of the two separators the range used.
    out.boolean(range.text[mark] == '>');
    const bool curve = accept("curve");
    out.boolean(curve);
    if (curve) {
      // Four curve values in thousandths, each from 0 to 65535 once scaled.
      for (int i = 0; i < 4; ++i) {
        const std::int32_t value = scaled(number(), 1000);
        if (value < 0 || value > 0xFFFF) fail("curve points run from 0 to 65.535");
        out.u16(static_cast<unsigned>(value));
      }
    }
    out.u16(first);
    out.u16(end);

    std::map<int, Entry> entries;  // by code: the record lists them in ascending code order
    constexpr double kRadians = std::numbers::pi / 180;
    // A value equal to the property's default removes its entry, so a later default line cancels
    // an earlier setting; the last setting of a property wins.
    const auto real = [&](int code, double factor, std::int32_t fallback) {
      const std::int32_t value = scaled(number(), factor);
      if (value != fallback) entries[code] = {code, {value}};
      else entries.erase(code);
    };
    expect("{");
    while (!accept("}")) {
      const Token property = peek();
      ++position_;
      const std::string& p = property.text;
      if (p == "point") {
        const std::int32_t x = scaled(number(), 1000), y = scaled(number(), 1000);
        // A point at the origin is the default and is dropped.
        if (x != 0 || y != 0) entries[1] = {1, {x, y}};
        else entries.erase(1);
      } else if (p == "x") {
        real(10, 1000, 0);
      } else if (p == "y") {
        real(11, 1000, 0);
      } else if (p == "rotation") {
        // Degrees become units of 50000 per radian: 90 gives 25000 × pi, about 78539.8, which
        // truncates to 78539.
        real(20, 50000 * kRadians, 0);
      } else if (p == "skewx") {
        real(21, 50000 * kRadians, 0);
      } else if (p == "skewy") {
        real(22, 50000 * kRadians, 0);
      } else if (p == "turn") {
        const long turn = integer(-1, 1, "a turn");
        // +1 is stored as 1, -1 as 2, and 0 removes the entry.
        if (turn != 0) entries[23] = {23, {turn > 0 ? 1 : 2}};
        else entries.erase(23);
      } else if (p == "scalex") {
        real(30, 1000, 1000);
      } else if (p == "scaley") {
        real(31, 1000, 1000);
      } else if (p == "scale") {
        // Sets both scale codes at once; 1 removes both.
        const std::int32_t value = scaled(number(), 1000);
        for (const int code : {30, 31}) {
          if (value != 1000) entries[code] = {code, {value}};
          else entries.erase(code);
        }
      } else if (p == "alpha") {
        const std::int32_t value = scaled(number(), 1000);
        if (value < 0 || value > 0xFFFF) fail("an opacity runs from 0 to 65.535");
        // Full opacity, 1, is the default and is dropped.
        if (value != 1000) entries[40] = {40, {value}};
        else entries.erase(40);
      } else if (p == "tint") {
        const Token colour = peek();
        unsigned value = 0;
        // The digits after '#' are read in base 16; the length check requires exactly six of them.
        const auto [stop, error] =
            std::from_chars(colour.text.data() + 1, colour.text.data() + colour.text.size(), value, 16);
        if (colour.text.size() != 7 || colour.text[0] != '#' || error != std::errc() ||
            stop != colour.text.data() + colour.text.size()) {
          fail("a tint reads #RRGGBB");
        }
        ++position_;
        // White is the default tint and is dropped.
        if (value != 0xFFFFFF) entries[41] = {41, {static_cast<std::int32_t>(value)}};
        else entries.erase(41);
      } else {
        // Steps back so the error points at the unknown property.
        --position_;
        fail("unknown sequence property \"" + p + "\"");
      }
    }
    // At most eleven distinct codes exist, so the count fits its single byte.
    out.u8(static_cast<unsigned>(entries.size()));
    for (const auto& [code, entry] : entries) {
      out.u8(static_cast<unsigned>(code));
      // The width depends on the code: a turn takes one byte, an opacity 16 bits, and every other
      // value 32 bits, two of them for a point.
      if (code == 23) {
        out.u8(static_cast<unsigned>(entry.values[0]));
      } else if (code == 40) {
        out.u16(static_cast<unsigned>(entry.values[0]));
      } else {
        for (const std::int32_t value : entry.values) out.i32(value);
      }
    }
  }

  std::vector<Token> tokens_;
  std::size_t position_ = 0;
};

}  // namespace

std::vector<std::uint8_t> writeClipRecordFromText(const std::string& text, const std::filesystem::path& folder,
                                                  const std::string& name) {
  std::vector<Token> tokens;
  tokenise(text, folder, name, 0, tokens);
  // Tokenising finishes, includes and all, before parsing begins.
  return Parser(std::move(tokens)).record();
}

std::vector<std::uint8_t> writeClipRecord(const std::filesystem::path& path) {
  // Includes resolve against the file's folder, and messages name the file by its file name alone.
  return writeClipRecordFromText(readFile(path), path.parent_path(), path.filename().string());
}

}  // namespace lks::content
