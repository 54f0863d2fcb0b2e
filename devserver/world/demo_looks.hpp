#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/protocol/message_text.hpp"

namespace lks::devserver {

// One picture of a look or a weapon: "equipement/CODE/SLOT.png", its point (x, y) on the slot's origin.
struct LookPiece {
  std::string slot;
  std::uint16_t code = 0;
  std::int16_t x = 0, y = 0;
};

// The look record: the pieces grouped by slot, slots in the order they first appear.
std::vector<Field> lookFields(const std::vector<LookPiece>& pieces);

// A weapon record of `kind` with no charges, cast time, sounds, posture or attacks, whose appearance
// is `pieces` under the identifier `code`.
std::vector<Field> weaponFields(std::uint8_t kind, std::uint16_t code, const std::vector<LookPiece>& pieces);

// The demo's clothing for the player's creature by name ("cap", "hat", "jerkin", "boots"), and its
// weapons: a sword (kind 1) for the front hand, a shield (kind 4) for the back one.
std::optional<std::vector<LookPiece>> outfit(std::string_view name);
std::string outfitNames();
std::vector<Field> demoSword();
std::vector<Field> demoShield();

}  // namespace lks::devserver
