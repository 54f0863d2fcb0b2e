#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lks::platform {

// What "+" means: itself in a URL path, a space in a form-encoded query.
enum class PlusSign { Literal, Space };

// Decodes "%XX" escapes (either case of hex digits). Nothing when a "%" does not start a valid escape:
// for callers that must refuse a malformed address rather than guess.
std::optional<std::string> percentDecode(std::string_view text, PlusSign plus = PlusSign::Literal);

// Decodes as browsers do: a "%" that does not start a valid escape stays as written.
std::string percentDecodeLenient(std::string_view text, PlusSign plus = PlusSign::Literal);

}  // namespace lks::platform
