/*
 * Scans the query pair by pair, splitting at "&" and then at the first "=". Each name is decoded
 * leniently with "+" as a space, and the decoded value of the first matching name is returned, so
 * later duplicates are never read.
 */
#include "platform/system/query_string.hpp"

#include "platform/system/percent_decoding.hpp"

namespace lks::platform {
namespace {

std::string decode(std::string_view text) { return percentDecodeLenient(text, PlusSign::Space); }

}  // namespace

std::optional<std::string> queryValue(std::string_view query, std::string_view name) {
  if (query.starts_with('?')) query.remove_prefix(1);
  while (!query.empty()) {
    const auto amp = query.find('&');
    const auto pair = query.substr(0, amp);
    const auto eq = pair.find('=');
    if (decode(pair.substr(0, eq)) == name) {
      // A bare name, as "debug" in "debug&x=1", yields an empty string rather than nothing.
      return eq == std::string_view::npos ? std::string() : decode(pair.substr(eq + 1));
    }
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

}  // namespace lks::platform
