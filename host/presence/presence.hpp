#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace lks::host {

// What the player is doing, as the page describes it for Discord.
struct Presence {
  std::string details;
  std::string state;
  std::string largeText;
  std::string smallText;  // blank: no small image
  std::string partyId;    // blank, or partyMax <= 0: no party
  std::int32_t partySize = 0;
  std::int32_t partyMax = 0;
  std::string joinSecret;  // blank: no join secret
};

// Image asset keys registered with the Discord application.
inline constexpr std::string_view kLargeImage = "game_logo";
inline constexpr std::string_view kSmallImage = "204";
// Discord refuses longer texts in an activity.
inline constexpr std::size_t kMaxPresenceText = 128;

// Empty once white space is removed at both ends.
bool isBlank(std::string_view text);

// The Discord activity object for `presence`. Throws DiscordError for a text Discord would refuse
// as too long, naming it.
nlohmann::json activityOf(const Presence& presence);

}  // namespace lks::host
