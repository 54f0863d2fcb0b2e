/*
 * Encodes clothing and weapon appearance as message fields from LookPiece lists. It also holds the
 * demo's fixed outfit table, which outfit() and outfitNames() read. lookFields groups pieces by
 * slot, and weaponFields wraps pieces in a weapon record whose other properties are zero or off.
 */
#include "devserver/world/demo_looks.hpp"

#include <algorithm>
#include <utility>

namespace lks::devserver {
namespace {

using namespace fields;

struct Outfit {
  const char* name;
  std::vector<LookPiece> pieces;
};

const std::vector<Outfit>& outfits() {
  static const std::vector<Outfit> all = {
      {"cap", {{"tete", 100, 24, 52}}},
      {"hat", {{"tete", 101, 24, 60}}},
      {"jerkin", {{"corps", 102, 20, 38}}},
      {"boots", {{"jambe1", 103, 7, 3}, {"jambe2", 103, 7, 3}}},
  };
  return all;
}

}  // namespace

std::vector<Field> lookFields(const std::vector<LookPiece>& pieces) {
  std::vector<std::string> slots;
  for (const LookPiece& piece : pieces) {
    // Slots are collected in order of first appearance: cap, jerkin and boots give tete, corps,
    // jambe1, jambe2.
    if (std::ranges::find(slots, piece.slot) == slots.end()) slots.push_back(piece.slot);
  }
  // The layout is a u8 slot count, then for each slot its name, a u8 piece count, and each piece's
  // code, x and y.
  std::vector<Field> fields{u8(slots.size())};
  for (const std::string& slot : slots) {
    fields.push_back(strField(slot));
    const auto count = std::ranges::count(pieces, slot, &LookPiece::slot);
    fields.push_back(u8(count));
    for (const LookPiece& piece : pieces) {
      if (piece.slot == slot) fields.insert(fields.end(), {u16(piece.code), i16(piece.x), i16(piece.y)});
    }
  }
  return fields;
}

std::vector<Field> weaponFields(std::uint8_t kind, std::uint16_t code, const std::vector<LookPiece>& pieces) {
  // The code appears twice, as the weapon identifier and again before the appearance pieces.
  std::vector<Field> fields{u8(kind),   u16(code),        u8(0),         u8(0),          u8(0), boolField(false),
                            integerField(FieldType::I32, 0), u16(0), boolField(false), u8(0), boolField(true),
                            u16(code),  i8(0),            u8(pieces.size())};
  for (const LookPiece& piece : pieces) fields.insert(fields.end(), {strField(piece.slot), i16(piece.x), i16(piece.y), i8(0)});
  return fields;
}

std::optional<std::vector<LookPiece>> outfit(std::string_view name) {
  const auto it = std::ranges::find(outfits(), name, &Outfit::name);
  if (it == outfits().end()) return std::nullopt;
  // Returns a copy of the table entry, so callers may extend it freely.
  return it->pieces;
}

std::string outfitNames() {
  std::string names;
  // Joins with ", ", giving "cap, hat, jerkin, boots".
  for (const Outfit& o : outfits()) names += (names.empty() ? "" : ", ") + std::string(o.name);
  return names;
}

std::vector<Field> demoSword() { return weaponFields(1, 200, {{"arme1", 200, 8, 40}}); }
std::vector<Field> demoShield() { return weaponFields(4, 201, {{"arme2", 201, 15, 15}}); }

}  // namespace lks::devserver
