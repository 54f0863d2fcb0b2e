/*
 * Appends one equipment record to a field list: only the demo cap gets a real appearance, any
 * other code gets a zero, and a weapon kind adds one byte after the weapon flag.
 */
#include "devserver/profile/demo_equipment.hpp"

namespace lks::devserver {

using namespace fields;

void appendEquipmentRecord(std::vector<Field>& fields, std::int64_t code, std::optional<std::int64_t> weaponKind) {
  fields.push_back(u16(code));
  if (code == kDemoCap) {
    fields.insert(fields.end(), {u16(kDemoCap), u8(1), strField(kDemoCapPiece), u16(kDemoCap), i16(kDemoCapX), i16(kDemoCapY)});
  } else {
    fields.push_back(u16(0));
  }
  fields.insert(fields.end(), {u16(0), boolField(weaponKind.has_value())});
  if (weaponKind) fields.push_back(u8(*weaponKind));
}

}  // namespace lks::devserver
