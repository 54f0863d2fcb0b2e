#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lks::devserver {

// A chat command's words, split on spaces.
inline std::vector<std::string_view> commandWords(std::string_view line) {
  std::vector<std::string_view> out;
  while (!line.empty()) {
    const auto start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    const auto end = line.find(' ');
    out.push_back(line.substr(0, end));
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  }
  return out;
}

// The whole word as a number, or nothing. A whole number is read in `base` (16 for a colour); a
// fractional one always in decimal.
template <typename Number>
std::optional<Number> commandNumber(std::string_view word, int base = 10) {
  Number value{};
  const char* const last = word.data() + word.size();
  const auto [end, error] = [&] {
    if constexpr (std::is_integral_v<Number>) {
      return std::from_chars(word.data(), last, value, base);
    } else {
      return std::from_chars(word.data(), last, value);
    }
  }();
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace lks::devserver
