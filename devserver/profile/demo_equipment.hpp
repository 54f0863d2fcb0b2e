#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "devserver/protocol/message_text.hpp"

namespace lks::devserver {

// The demo content's cap: equipment 100, one picture for the head's slot pinned at the neck. It has
// no icon of its own, so clients draw the cap as its icon.
constexpr std::int64_t kDemoCap = 100;
constexpr const char* kDemoCapPiece = "tete";
constexpr std::int64_t kDemoCapX = 24;
constexpr std::int64_t kDemoCapY = 52;

// Appends an equipment record: u16 code, the appearance (the cap's for the cap, none for the other
// items), no secondary appearance, bool weapon and, for weapons, u8 weapon kind.
void appendEquipmentRecord(std::vector<Field>& fields, std::int64_t code,
                           std::optional<std::int64_t> weaponKind = std::nullopt);

}  // namespace lks::devserver
