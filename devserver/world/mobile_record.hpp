#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/protocol/message_text.hpp"

namespace lks::devserver {

// A mobile of the base kind as the world messages carry it: what the demo world sets, the rest of the
// record left at "none" (no title, light, look, postures, weapons, inner clips, sound, ground sprites or
// interactions) and a plain common element record.
struct MobileRecord {
  std::uint8_t type = 0;  // 1: a player
  std::int32_t id = 0;
  bool isStatic = false;
  bool collides = true;
  bool fadesIn = true;
  bool fadesOut = true;
  bool facingRight = true;
  std::string name;
  std::uint16_t nameHeight = 0;
  std::uint16_t shadowWidth = 0;
  std::uint8_t layer = 0;
  float x = 0;
  float y = 0;
  std::string creature;  // a clip record, or empty for none
  bool ally = false;
  bool enemy = false;
  std::uint16_t innerRadius = 0;
  std::uint8_t attackRange = 0;

  // Appends the record's fields in their order on the wire.
  void appendTo(std::vector<Field>& fields) const;
};

inline Field floatField(double value) { return Field{FieldType::Float, 0, value, {}, {}}; }
inline Field hexField(std::string bytes) { return Field{FieldType::Hex, 0, 0, std::move(bytes), {}}; }

}  // namespace lks::devserver
