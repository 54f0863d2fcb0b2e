#include "devserver/profile/profile_desk.hpp"

#include <cstdint>
#include <optional>
#include <vector>

#include "devserver/trade/trade_desk.hpp"

namespace lks::devserver {
namespace {

using namespace fields;

constexpr std::int64_t kHeadSlot = 1;
constexpr std::int64_t kWornHat = 100;  // its picture is the demo content's equipment 100
constexpr std::int32_t kRegistered = 1700000000;

// The worn hat is the demo content's cap: one picture for the head's slot, pinned at the neck.
constexpr const char* kCapSlot = "tete";
constexpr std::int64_t kCapX = 24;
constexpr std::int64_t kCapY = 52;

// An equipment record; weapons carry their kind. The worn hat has the cap as its appearance (it has
// no icon of its own, so its icon is the cap drawn); the others have none.
void item(std::vector<Field>& fields, std::int64_t code, std::optional<std::int64_t> weaponKind = std::nullopt) {
  fields.push_back(u16(code));
  if (code == kWornHat) {
    fields.insert(fields.end(), {u16(kWornHat), u8(1), strField(kCapSlot), u16(kWornHat), i16(kCapX), i16(kCapY)});
  } else {
    fields.push_back(u16(0));
  }
  fields.insert(fields.end(), {u16(0), boolField(weaponKind.has_value())});
  if (weaponKind) fields.push_back(u8(*weaponKind));
}

Message equipmentChoice(std::int64_t slot) {
  std::vector<Field> fields{u8(slot), u16(slot == kHeadSlot ? kWornHat : 0), u8(3)};
  item(fields, kWornHat);
  fields.insert(fields.end(), {boolField(true), u8(1), u16(1), u8(1), i32(5)});
  item(fields, 101);
  fields.insert(fields.end(), {boolField(true), u8(0)});
  item(fields, 102, 2);
  fields.insert(fields.end(), {boolField(false), u8(0)});
  return Message{128, 87, std::move(fields)};
}

}  // namespace

ProfileDesk::ProfileDesk(Lobby& lobby, std::string playerClip) : lobby_(lobby), playerClip_(std::move(playerClip)) {}

void ProfileDesk::registerProtocol(Dispatcher& dispatcher) {
  dispatcher.add(144, 40, "str", [this](const Message& m, ClientContext& client) { sendSheet(m.fields.at(0).bytes, client); });
  dispatcher.add(144, 26, "u8", [](const Message& m, ClientContext& client) {
    if (client.player) client.send(equipmentChoice(m.fields.at(0).integer));
  });
  const auto logged = [](const Message&, ClientContext&) {};
  dispatcher.add(144, 27, "u8 u16", logged);
  dispatcher.add(144, 37, "u16", logged);
  dispatcher.add(144, 43, "bool", logged);
}

bool ProfileDesk::command(std::string_view line, ClientContext& client) {
  if (line.starts_with("/profil ")) {
    sendSheet(line.substr(8), client);
    return true;
  }
  if (line == "/equip") {
    if (client.player) client.send(equipmentChoice(kHeadSlot));
    return true;
  }
  return false;
}

void ProfileDesk::sendSheet(std::string_view name, ClientContext& client) const {
  if (!client.player) return client.note("a sheet request before logging in: dropped");
  const Player& self = *client.player;
  std::int32_t id = 0;
  if (name == self.name) {
    id = self.id;
  } else if (name == TradeDesk::kBobName) {
    id = TradeDesk::kBobId;
  } else {
    for (const Player& other : lobby_.playersExcept(client)) {
      if (other.name == name) id = other.id;
    }
  }
  if (id == 0) return client.note("a sheet of \"" + std::string(name) + "\", who is not here: dropped");
  const bool own = id == self.id;
  std::vector<Field> fields{boolField(own), boolField(own), strField(std::string(name) + "#demo"), i32(id), boolField(false),
                            Field{FieldType::Hex, 0, 0, playerClip_, {}},
                            u8(1), strField(kCapSlot), u8(1), u16(kWornHat), i16(kCapX), i16(kCapY),  // the cap
                            u8(0), u8(0),   // no weapons
                            u8(1), u8(kHeadSlot)};
  item(fields, kWornHat);
  fields.insert(fields.end(), {boolField(true), boolField(false), u16(1), u16(1), u16(0), i32(kRegistered),
                               u8(own ? 2 : 1), strField("Voles"), u16(12), u8(0), u16(1), u16(2), u16(1), u16(2)});
  client.send(Message{128, 53, std::move(fields)});
}

}  // namespace lks::devserver
