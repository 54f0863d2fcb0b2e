#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/protocol/message_text.hpp"

namespace lks::devserver {

// The records of the world's elements as the world messages carry them, with what the demo world sets;
// the rest is left at "none".

// The common element record of mobiles and flat decorations: not mirrored, not turned, no tint, no sound.
struct CommonElement {
  std::uint8_t light = 0;  // 1: drawn into the light buffer
  std::uint8_t wind = 0;   // 1: sways like a bush, 2: canopy

  void appendTo(std::vector<Field>& fields) const;
};

// A mobile: no title, postures, inner clips, ground sprites or interactions. Its light (see lightFields),
// look, weapons and kind trailer are fields, or none when empty.
struct MobileRecord {
  std::uint8_t type = 0;  // 1: a player
  std::int32_t id = 0;
  bool isStatic = false;
  bool collides = true;
  bool fadesIn = true;
  bool fadesOut = true;
  bool facingRight = true;
  std::string name{};
  std::uint16_t nameHeight = 0;
  std::uint16_t shadowWidth = 0;
  std::uint8_t layer = 0;
  float x = 0;
  float y = 0;
  CommonElement common{};
  std::vector<Field> castLight{};
  std::string creature{};  // a clip record, or empty for none
  std::vector<Field> look{};
  std::vector<Field> leftWeapon{};
  std::vector<Field> rightWeapon{};
  bool ally = false;
  bool enemy = false;
  std::uint16_t innerRadius = 0;
  std::uint8_t attackRange = 0;
  std::uint16_t soundLibrary = 0;  // the creature sounds of that code; 0: none
  bool seeThrough = false;  // the player shows through it when behind
  std::vector<Field> trailer{};  // what the mobile's kind reads after the record

  // Appends the record's fields in their order on the wire.
  void appendTo(std::vector<Field>& fields) const;
};

// A flat decoration lying on the ground (or on the water, layer 1).
struct DecorationRecord {
  std::int32_t id = 0;
  std::uint16_t sortIndex = 0;  // higher is drawn later
  std::string picture{};        // an image clip record
  float x = 0;
  float y = 0;
  CommonElement common{};
  std::uint8_t layer = 0;

  void appendTo(std::vector<Field>& fields) const;
};

// The light a mobile casts: colour, radius, opacity in hundredths, flicker (0 steady, 1 flame, 2 slow
// pulse), shape (its picture "fx/lumN.png") and the upright part's ratio in tenths.
std::vector<Field> lightFields(std::int64_t colour, int radius, int alphaPercent, int flicker, int shape,
                               int ratioTenths);

inline Field floatField(double value) { return Field{FieldType::Float, 0, value, {}, {}}; }
inline Field hexField(std::string bytes) { return Field{FieldType::Hex, 0, 0, std::move(bytes), {}}; }

}  // namespace lks::devserver
