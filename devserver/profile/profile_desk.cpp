/*
 * Answers sheet and equipment-choice requests, from both the protocol and chat commands, with
 * fixed demo content built around the demo cap. sendSheet resolves a name to a player id through
 * the client's own player, the demo player Bob and the lobby's other logged-in players, and drops
 * the request when none of them matches. The handlers for the equipment, title and make-up choices
 * do nothing, so the dispatcher's decoded log line is their only effect.
 */
#include "devserver/profile/profile_desk.hpp"

#include <cstdint>
#include <optional>
#include <vector>

#include "devserver/profile/demo_equipment.hpp"
#include "devserver/trade/trade_desk.hpp"

namespace lks::devserver {
namespace {

using namespace fields;

constexpr std::int64_t kHeadSlot = 1;
constexpr std::int32_t kRegistered = 1700000000;

Message equipmentChoice(std::int64_t slot) {
  // The cap is worn on the head.
  std::vector<Field> fields{u8(slot), u16(slot == kHeadSlot ? kDemoCap : 0), u8(3)};
  appendEquipmentRecord(fields, kDemoCap);
  fields.insert(fields.end(), {boolField(true), u8(1), u16(1), u8(1), i32(5)});
  appendEquipmentRecord(fields, 101);
  fields.insert(fields.end(), {boolField(true), u8(0)});
  appendEquipmentRecord(fields, 102, 2);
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
    // The name is everything after "/profil ", spaces included.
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
    // There is no break, so when two other players share the name, the last one listed wins.
    for (const Player& other : lobby_.playersExcept(client)) {
      if (other.name == name) id = other.id;
    }
  }
  // An id of 0 means no match, and the client gets no answer.
  if (id == 0) return client.note("a sheet of \"" + std::string(name) + "\", who is not here: dropped");
  // The player's own sheet sets both leading flags and the value 2 near the end; other sheets get
  // false flags and 1.
  const bool own = id == self.id;
  std::vector<Field> fields{boolField(own), boolField(own), strField(std::string(name) + "#demo"), i32(id), boolField(false),
                            Field{FieldType::Hex, 0, 0, playerClip_, {}},
                            u8(1), strField(kDemoCapPiece), u8(1), u16(kDemoCap), i16(kDemoCapX), i16(kDemoCapY),  // the cap
                            u8(0), u8(0),   // no weapons
                            u8(1), u8(kHeadSlot)};
  appendEquipmentRecord(fields, kDemoCap);
  fields.insert(fields.end(), {boolField(true), boolField(false), u16(1), u16(1), u16(0), i32(kRegistered),
                               u8(own ? 2 : 1), strField("Voles"), u16(12), u8(0), u16(1), u16(2), u16(1), u16(2)});
  client.send(Message{128, 53, std::move(fields)});
}

}  // namespace lks::devserver
