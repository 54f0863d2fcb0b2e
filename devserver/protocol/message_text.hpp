#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lks::devserver {

// Wire types of message fields, named as in the protocol tables: bool, u8, i8, u16, i16, u24, i32,
// i64, float, str (16-bit length and UTF-8), hex (raw bytes, no length) and zlib (a compressed section
// holding further fields, with its 32-bit length).
enum class FieldType { Bool, U8, I8, U16, I16, U24, I32, I64, Float, Str, Hex, Zlib };

struct Field {
  FieldType type = FieldType::U8;
  std::int64_t integer = 0;   // bool and the integer types
  double real = 0;            // float
  std::string bytes;          // str (UTF-8) and hex (raw)
  std::vector<Field> fields;  // zlib

  bool operator==(const Field&) const = default;
};

// A message as a test, a script or a log reads it: `(176, 5) str "en", str "GB", bool false, ...`.
struct Message {
  std::uint8_t high = 0;
  std::uint8_t low = 0;
  std::vector<Field> fields;

  bool operator==(const Message&) const = default;
};

inline Field integerField(FieldType type, std::int64_t value) { return Field{type, value, 0, {}, {}}; }
inline Field boolField(bool value) { return integerField(FieldType::Bool, value ? 1 : 0); }
inline Field strField(std::string text) { return Field{FieldType::Str, 0, 0, std::move(text), {}}; }

// The integer fields by their wire type, for the modules that write messages field by field
// (`using namespace fields;`).
namespace fields {
inline Field u8(std::int64_t value) { return integerField(FieldType::U8, value); }
inline Field i8(std::int64_t value) { return integerField(FieldType::I8, value); }
inline Field u16(std::int64_t value) { return integerField(FieldType::U16, value); }
inline Field i16(std::int64_t value) { return integerField(FieldType::I16, value); }
inline Field i32(std::int64_t value) { return integerField(FieldType::I32, value); }
}  // namespace fields

class MessageTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses the readable form: the code as "(high, low)", then fields as "type value", separated by
// spaces, commas or line breaks; "#" starts a comment; a zlib section is "zlib { fields }". Values are
// range-checked against their type. Throws MessageTextError.
Message parseMessage(std::string_view text);
std::vector<FieldType> parseLayout(std::string_view text);  // "u16 str i32": a list of types

std::string formatMessage(const Message& message);
std::string formatCode(std::uint8_t high, std::uint8_t low);

}  // namespace lks::devserver
