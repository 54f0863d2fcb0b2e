/*
 * Keeps each player's three named pets and the pet that is out in a map keyed by player id. An
 * entry is created with the default names on first use. The dispatcher handlers capture this, so
 * the stable must outlive them. Every pet is drawn with the one clip given at construction. pets()
 * checks each request: it drops clients that are not logged in and pet indexes outside the list.
 */
#include "devserver/players/demo_stable.hpp"

#include <utility>

#include "shared/outils/divers/Espaces.hpp"

namespace lks::devserver {
namespace {

constexpr std::uint8_t kGame = 128, kStable = 62, kPetRenamed = 63, kRewards = 94, kPetOut = 103;
constexpr std::uint8_t kPetCreature = 3, kPetReward = 2;

using namespace fields;

}  // namespace

DemoStable::DemoStable(std::string petClip) : petClip_(std::move(petClip)) {}

// Inserts an entry with the default names when the player has none, so any player id gets an
// answer.
Message DemoStable::stable(std::int32_t player) {
  const Pets& pets = players_[player];
  // The count is an i32. Each pet then has kind, name and clip, and the pet that is out comes
  // last, kNoPet when none.
  std::vector<Field> fields{integerField(FieldType::I32, static_cast<std::int64_t>(pets.names.size()))};
  for (const std::string& name : pets.names) {
    fields.push_back(integerField(FieldType::U8, kPetCreature));
    fields.push_back(strField(name));
    fields.push_back(Field{FieldType::Hex, 0, 0, petClip_, {}});
  }
  fields.push_back(u16(pets.out));
  return Message{kGame, kStable, fields};
}

DemoStable::Pets* DemoStable::pets(ClientContext& client, std::int64_t pet) {
  if (!client.player) {
    client.note("a stable request before logging in: dropped");
    return nullptr;
  }
  Pets& pets = players_[client.player->id];
  // With three pets only indexes 0 to 2 pass; a negative value or 3 and above is logged and
  // dropped.
  if (pet < 0 || pet >= static_cast<std::int64_t>(pets.names.size())) {
    client.note("a request for pet " + std::to_string(pet) + ", who does not exist: dropped");
    return nullptr;
  }
  return &pets;
}

void DemoStable::registerProtocol(Dispatcher& dispatcher) {
  dispatcher.add(144, 10, "u16", [this](const Message& request, ClientContext& client) {
    const std::int64_t pet = request.fields.at(0).integer;
    if (Pets* p = pets(client, pet)) {
      p->out = static_cast<std::uint16_t>(pet);
      client.send(Message{kGame, kPetOut, {u16(pet)}});
    }
  });
  dispatcher.add(144, 36, "", [this](const Message&, ClientContext& client) {
    // Index 0 exists in every list, since names is never shortened here, so this check only tests
    // the login.
    if (Pets* p = pets(client, 0)) {
      p->out = kNoPet;
      client.send(Message{kGame, kPetOut, {u16(kNoPet)}});
    }
  });
  dispatcher.add(144, 11, "u16 str", [this](const Message& request, ClientContext& client) {
    const std::int64_t pet = request.fields.at(0).integer;
    // The name is trimmed before the emptiness check, so a name of only spaces is refused as well.
    const std::string name(sansEspacesAutour(request.fields.at(1).bytes));
    Pets* p = pets(client, pet);
    if (p == nullptr) return;
    if (name.empty()) return client.note("an empty name for a pet: refused");
    // The index is in range because pets() has just checked it.
    p->names[static_cast<std::size_t>(pet)] = name;
    client.send(Message{kGame, kPetRenamed, {u16(pet), strField(name)}});
  });
}

bool DemoStable::command(std::string_view line, ClientContext& client) {
  if (line == "/stable") {
    // The command is taken even before login, without an answer, so it never reaches the chat.
    if (client.player) client.send(stable(client.player->id));
    return true;
  }
  // This is an exact match, so "/reward  pet" with two spaces or with trailing words is not taken.
  if (line == "/reward pet") {
    // A burst of one reward: a pet drawn with the stable's clip.
    client.send(Message{kGame, kRewards, {integerField(FieldType::U8, 1), integerField(FieldType::U8, kPetReward),
                                          integerField(FieldType::U8, kPetCreature), Field{FieldType::Hex, 0, 0, petClip_, {}}}});
    return true;
  }
  // Returning false leaves the line to the other commands or to chat.
  return false;
}

}  // namespace lks::devserver
