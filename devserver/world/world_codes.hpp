/*
 * Codes of the world messages the devserver sends. Each message is addressed as the pair (kGame,
 * code), for example (128, 7) for a heading.
 */
#pragma once

#include <cstdint>

namespace lks::devserver::world_code {

// The game's server → client world messages the devserver sends: (kGame, low byte).
constexpr std::uint8_t kGame = 128;
// The values are not sorted, so check the whole list before adding a code to avoid a duplicate.
constexpr std::uint8_t kNewMobile = 1;
constexpr std::uint8_t kMobileList = 2;
constexpr std::uint8_t kWorld = 4;
// Both the walk corrections and the /correct command send this code.
constexpr std::uint8_t kCorrection = 6;
constexpr std::uint8_t kHeading = 7;
constexpr std::uint8_t kShake = 16;
constexpr std::uint8_t kRemoveMobile = 19;
constexpr std::uint8_t kProjection = 26;
constexpr std::uint8_t kFlash = 35;
constexpr std::uint8_t kAddWall = 56;
constexpr std::uint8_t kRemoveWall = 57;
constexpr std::uint8_t kWorldOptions = 37;
constexpr std::uint8_t kTeleport = 104;
constexpr std::uint8_t kLoadingStep = 111;
constexpr std::uint8_t kSector = 112;
constexpr std::uint8_t kArena = 118;
constexpr std::uint8_t kConsole = 130;
constexpr std::uint8_t kWorldSound = 45;
constexpr std::uint8_t kMobileSpeech = 117;
constexpr std::uint8_t kCombatMusic = 126;

}  // namespace lks::devserver::world_code
