/*
 * Turns a Presence into the JSON activity Discord expects, adding only the optional parts whose
 * fields are filled in. Each text is checked against kMaxPresenceText, counted in UTF-16 units.
 */
#include "host/presence/presence.hpp"

#include <algorithm>
#include <cctype>

#include "host/presence/discord_ipc.hpp"

namespace lks::host {
namespace {

// Discord counts characters as JavaScript does, in UTF-16 units: a code point beyond the basic plane
// (its UTF-8 form starts with 0xF0 or above) counts twice.
std::size_t utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (unsigned char c : utf8) {
    // Continuation bytes (10xxxxxx) are skipped, so each code point is counted once, by its lead
    // byte. "é" (C3 A9) counts 1; a code point whose lead byte is F0 counts 2.
    if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

const std::string& checked(const char* name, const std::string& text) {
  if (utf16Length(text) > kMaxPresenceText) {
    throw DiscordError(std::string(name) + " is longer than " + std::to_string(kMaxPresenceText) + " characters");
  }
  // The text is returned unchanged, so checking and inserting happen in one expression. The length
  // is taken on the untrimmed text.
  return text;
}

}  // namespace

bool isBlank(std::string_view text) {
  // An empty string counts as blank, since all_of holds over no characters.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

nlohmann::json activityOf(const Presence& p) {
  nlohmann::json assets = {{"large_image", kLargeImage}, {"large_text", checked("largeText", p.largeText)}};
  if (!isBlank(p.smallText)) {
    assets["small_image"] = kSmallImage;
    assets["small_text"] = checked("smallText", p.smallText);
  }
  nlohmann::json activity = {
      {"details", checked("details", p.details)}, {"state", checked("state", p.state)}, {"assets", assets}};
  // The party size is sent as the pair [partySize, partyMax], for example [2, 4].
  if (!isBlank(p.partyId) && p.partyMax > 0) {
    activity["party"] = {{"id", checked("partyId", p.partyId)}, {"size", {p.partySize, p.partyMax}}};
  }
  if (!isBlank(p.joinSecret)) activity["secrets"] = {{"join", checked("joinSecret", p.joinSecret)}};
  return activity;
}

}  // namespace lks::host
