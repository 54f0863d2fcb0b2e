/*
 * Converts messages between their readable text and Message values. A Tokens cursor walks the text
 * and skips spaces, commas and "#" comments before each token, so commas act as spaces.
 * parseMessage reads the "(high, low)" code and hands the rest to parseFields and parseField,
 * which recurse into zlib braces. The kTypes table links each FieldType to its keyword and integer
 * range; parsing uses it for type names and range checks, and formatting uses it for names.
 * formatMessage walks the same tree back into the syntax parseMessage reads. Every parse failure
 * throws MessageTextError with the offset and the whole text.
 */
#include "devserver/protocol/message_text.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <utility>

namespace lks::devserver {
namespace {

struct TypeInfo {
  FieldType type;
  std::string_view name;
  std::int64_t min;
  std::int64_t max;
};

// Lookups scan by type or by name, so the order of entries does not matter. min and max are
// inclusive and are read only by parseInteger for the integer types; Bool, Float, Str, Hex and
// Zlib have their own parse cases, so their ranges are never read.
constexpr std::array<TypeInfo, 12> kTypes{{
    {FieldType::Bool, "bool", 0, 1},
    {FieldType::U8, "u8", 0, 0xFF},
    {FieldType::I8, "i8", -0x80, 0x7F},
    {FieldType::U16, "u16", 0, 0xFFFF},
    {FieldType::I16, "i16", -0x8000, 0x7FFF},
    {FieldType::U24, "u24", 0, 0xFFFFFF},
    {FieldType::I32, "i32", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
    {FieldType::I64, "i64", std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()},
    {FieldType::Float, "float", 0, 0},
    {FieldType::Str, "str", 0, 0},
    {FieldType::Hex, "hex", 0, 0},
    {FieldType::Zlib, "zlib", 0, 0},
}};

// Linear scan of the table; it throws only for a FieldType value that has no entry.
const TypeInfo& infoOf(FieldType type) {
  for (const auto& info : kTypes) {
    if (info.type == type) return info;
  }
  throw MessageTextError("unknown field type");
}

// A cursor over text_, which is a view, so the parsed text must outlive the Tokens. Every reader
// except quoted() and hexByte() skips separators first, so pos_ ends up on the next meaningful
// character.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : text_(text) {}

  bool atEnd() {
    skipSeparators();
    return pos_ >= text_.size();
  }

  char peek() {
    skipSeparators();
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }

  void expect(char c) {
    if (peek() != c) fail(std::string("expected '") + c + "'");
    ++pos_;
  }

  // Reads up to the next delimiter: "u16 5," yields "u16" and then "5". '-' is not a delimiter, so
  // "-3" stays one word. Fails when the next character is itself a delimiter, such as a quote.
  std::string_view word() {
    skipSeparators();
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !isDelimiter(text_[pos_])) ++pos_;
    if (start == pos_) fail("expected a word or a number");
    return text_.substr(start, pos_ - start);
  }

  std::string quoted() {
    expect('"');
    std::string out;
    while (true) {
      if (pos_ >= text_.size()) fail("unterminated text");
      const char c = text_[pos_++];
      if (c == '"') return out;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) fail("unterminated escape");
      const char e = text_[pos_++];
      if (e == 'n') out += '\n';
      else if (e == 't') out += '\t';
      else if (e == 'r') out += '\r';
      else if (e == 'x') out += static_cast<char>(hexByte());
      else out += e;
    }
  }

  // pos_ is where the failure was noticed, which may be past the offending token.
  [[noreturn]] void fail(const std::string& what) const {
    throw MessageTextError(what + " at offset " + std::to_string(pos_) + " in \"" + std::string(text_) + "\"");
  }

 private:
  // '"' and '#' end a word, so a word stops right before a text or a comment even without a space.
  static bool isDelimiter(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == ',' || c == '(' || c == ')' || c == '{' ||
           c == '}' || c == '"' || c == '#';
  }

  // A comment runs to the newline; the newline is then consumed as whitespace on the next pass.
  void skipSeparators() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
        ++pos_;
      } else {
        return;
      }
    }
  }

  // Needs exactly two hex digits. The end check rejects a partial read such as "4g", where
  // from_chars stops after one digit.
  int hexByte() {
    if (pos_ + 2 > text_.size()) fail("short \\x escape");
    int value = 0;
    const auto [end, error] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 2, value, 16);
    if (error != std::errc() || end != text_.data() + pos_ + 2) fail("bad \\x escape");
    pos_ += 2;
    return value;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The whole word must be one decimal number, so "5x" and "0x10" are rejected, as is a leading '+'.
// The range check is inclusive: for u8, 255 passes and 256 fails.
std::int64_t parseInteger(Tokens& tokens, std::string_view word, std::int64_t min, std::int64_t max) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) tokens.fail("bad number \"" + std::string(word) + "\"");
  if (value < min || value > max) tokens.fail("value " + std::string(word) + " out of range");
  return value;
}

FieldType parseType(Tokens& tokens, std::string_view name) {
  for (const auto& info : kTypes) {
    if (info.name == name) return info.type;
  }
  tokens.fail("unknown field type \"" + std::string(name) + "\"");
}

// Reads the digits two at a time; "0a1" fails as odd, "0A" is accepted in either case, and ""
// gives no bytes.
std::string parseHex(Tokens& tokens, const std::string& digits) {
  if (digits.size() % 2 != 0) tokens.fail("odd number of hex digits");
  std::string bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data() + i, digits.data() + i + 2, value, 16);
    if (error != std::errc() || end != digits.data() + i + 2) tokens.fail("bad hex digits");
    bytes += static_cast<char>(value);
  }
  return bytes;
}

std::vector<Field> parseFields(Tokens& tokens, bool inSection);

// The type keyword comes first, then a value whose syntax depends on the type; the default case
// covers all the integer types.
Field parseField(Tokens& tokens) {
  Field field;
  field.type = parseType(tokens, tokens.word());
  const TypeInfo& info = infoOf(field.type);
  switch (field.type) {
    case FieldType::Bool: {
      const auto word = tokens.word();
      if (word != "true" && word != "false") tokens.fail("bool must be true or false");
      field.integer = word == "true";
      break;
    }
    case FieldType::Float: {
      const auto word = tokens.word();
      float value = 0;
      const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
      if (error != std::errc() || end != word.data() + word.size()) tokens.fail("bad float");
      field.real = value;
      break;
    }
    case FieldType::Str: field.bytes = tokens.quoted(); break;
    case FieldType::Hex: field.bytes = parseHex(tokens, tokens.quoted()); break;
    // The inner parseFields stops at '}' without consuming it, so expect('}') here closes the
    // section; text that ends first fails in expect.
    case FieldType::Zlib:
      tokens.expect('{');
      field.fields = parseFields(tokens, true);
      tokens.expect('}');
      break;
    default: field.integer = parseInteger(tokens, tokens.word(), info.min, info.max);
  }
  return field;
}

// At the top level fields run to the end of the text. A stray '}' there fails in word(), because
// '}' is a delimiter.
std::vector<Field> parseFields(Tokens& tokens, bool inSection) {
  std::vector<Field> fields;
  while (!tokens.atEnd() && !(inSection && tokens.peek() == '}')) fields.push_back(parseField(tokens));
  return fields;
}

// Escapes the quote and the backslash, writes a newline as \n and other control bytes and DEL as
// lowercase \xHH (tab becomes \x09). Bytes of 0x80 and above pass through unchanged, so UTF-8
// stays readable, and quoted() reads all of these forms back.
void appendQuoted(std::string& out, std::string_view bytes) {
  out += '"';
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (u < 0x20 || u == 0x7F) {
      constexpr char kDigits[] = "0123456789abcdef";
      out += "\\x";
      out += kDigits[u >> 4];
      out += kDigits[u & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

void appendFields(std::string& out, const std::vector<Field>& fields);

void appendField(std::string& out, const Field& field) {
  out += infoOf(field.type).name;
  out += ' ';
  switch (field.type) {
    case FieldType::Bool: out += field.integer != 0 ? "true" : "false"; break;
    case FieldType::Float: {
      std::array<char, 32> buffer{};
      // real is a double, but the value is printed as float with to_chars' shortest form, which
      // reads back to the same float; 0.1f prints as "0.1".
      const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<float>(field.real));
      out.append(buffer.data(), result.ptr);
      break;
    }
    case FieldType::Str: appendQuoted(out, field.bytes); break;
    // Two lowercase digits per byte, quoted, matching what parseHex reads back; empty bytes print
    // as "".
    case FieldType::Hex: {
      constexpr char kDigits[] = "0123456789abcdef";
      std::string digits;
      for (const char c : field.bytes) {
        digits += kDigits[static_cast<unsigned char>(c) >> 4];
        digits += kDigits[static_cast<unsigned char>(c) & 0xF];
      }
      appendQuoted(out, digits);
      break;
    }
    case FieldType::Zlib:
      out += "{ ";
      appendFields(out, field.fields);
      // An empty section prints as "{ }", others as "{ a, b }".
      out += field.fields.empty() ? "}" : " }";
      break;
    default: out += std::to_string(field.integer);
  }
}

void appendFields(std::string& out, const std::vector<Field>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ", ";
    appendField(out, fields[i]);
  }
}

}  // namespace

// The code must come first, each half from 0 to 255; the separator between the halves is optional,
// as commas are skipped. Fields then run to the end of the text.
Message parseMessage(std::string_view text) {
  Tokens tokens(text);
  Message message;
  tokens.expect('(');
  message.high = static_cast<std::uint8_t>(parseInteger(tokens, tokens.word(), 0, 255));
  message.low = static_cast<std::uint8_t>(parseInteger(tokens, tokens.word(), 0, 255));
  tokens.expect(')');
  message.fields = parseFields(tokens, false);
  return message;
}

std::vector<FieldType> parseLayout(std::string_view text) {
  Tokens tokens(text);
  std::vector<FieldType> layout;
  while (!tokens.atEnd()) layout.push_back(parseType(tokens, tokens.word()));
  return layout;
}

std::string formatCode(std::uint8_t high, std::uint8_t low) {
  return "(" + std::to_string(high) + ", " + std::to_string(low) + ")";
}

// A message without fields prints as just "(176, 5)", with no trailing space.
std::string formatMessage(const Message& message) {
  std::string out = formatCode(message.high, message.low);
  if (!message.fields.empty()) out += ' ';
  appendFields(out, message.fields);
  return out;
}

}  // namespace lks::devserver
