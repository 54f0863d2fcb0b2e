/*
 * Flattens the demo world's element records into the field lists that world messages carry, in
 * wire order. A mobile writes its header fields, then the shared common block, then its optional
 * parts each behind a presence flag, and ends with its kind's trailer; a decoration writes its
 * header, the same common block, then its layer. Each appendTo only appends to the caller's
 * vector, so several records can be chained into one message.
 */
#include "devserver/world/element_records.hpp"

namespace lks::devserver {
namespace {

using namespace fields;

}  // namespace

// After the light and wind bytes come the four remaining common entries, written as false or 0.
void CommonElement::appendTo(std::vector<Field>& fields) const {
  fields.insert(fields.end(), {u8(light), u8(wind), boolField(false), u8(0), boolField(false), boolField(false)});
}

void MobileRecord::appendTo(std::vector<Field>& fields) const {
  fields.insert(fields.end(), {u8(type), integerField(FieldType::I32, id), boolField(isStatic), boolField(collides),
                               boolField(fadesIn), boolField(fadesOut), boolField(facingRight), strField(name), u16(0),
                               u16(nameHeight), u16(shadowWidth), u8(layer), floatField(x), floatField(y),
                               boolField(false)});
  common.appendTo(fields);
  // An optional part goes out as a presence flag followed by its fields; an empty vector writes
  // only false.
  const auto optional = [&](const std::vector<Field>& part) {
    fields.push_back(boolField(!part.empty()));
    fields.insert(fields.end(), part.begin(), part.end());
  };
  optional(castLight);
  // The creature clip is a string rather than a field list, so it is flagged by hand and sent as
  // one hex field when present.
  fields.push_back(boolField(!creature.empty()));
  if (!creature.empty()) fields.push_back(hexField(creature));
  optional(look);
  fields.push_back(u8(0));  // no postures
  optional(leftWeapon);
  optional(rightWeapon);
  fields.push_back(u8(0));  // no inner clips
  fields.insert(fields.end(), {boolField(ally), boolField(enemy), boolField(false), u16(innerRadius), u8(attackRange),
                               u16(soundLibrary), boolField(false), boolField(seeThrough), u8(0), u8(0)});
  // The trailer is appended without a flag, so an empty one adds nothing.
  fields.insert(fields.end(), trailer.begin(), trailer.end());
}

// The colour goes out as an I32, the radius as a U16 and the other four values as bytes, in the
// order the header describes.
std::vector<Field> lightFields(std::int64_t colour, int radius, int alphaPercent, int flicker, int shape,
                               int ratioTenths) {
  return {integerField(FieldType::I32, colour), u16(radius), u8(alphaPercent), u8(flicker), u8(shape), u8(ratioTenths)};
}

void DecorationRecord::appendTo(std::vector<Field>& fields) const {
  fields.insert(fields.end(), {integerField(FieldType::I32, id), u16(sortIndex), hexField(picture), floatField(x), floatField(y)});
  common.appendTo(fields);
  fields.push_back(u8(layer));
}

}  // namespace lks::devserver
