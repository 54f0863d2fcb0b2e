/*
 * Builds the dialogue message a demo character sends and registers a handler that only logs the
 * client's end-of-dialogue notice.
 */
#include "devserver/world/demo_dialogue.hpp"

#include <string>

#include "devserver/world/world_codes.hpp"

namespace lks::devserver {
namespace {

using namespace world_code;
using namespace fields;

constexpr std::uint8_t kDialogue = 79;
constexpr std::uint8_t kRequests = 144, kDialogueOver = 41;

}  // namespace

Message dialogueMessage(const MobileRecord& speaker, std::int32_t dialogue, std::uint16_t text) {
  // Field order: dialogue number, speaker id, creature clip as hex, a flag for whether look fields
  // follow, the look, the text code, then true.
  Message message{kGame, kDialogue, {i32(dialogue), i32(speaker.id), hexField(speaker.creature), boolField(!speaker.look.empty())}};
  message.fields.insert(message.fields.end(), speaker.look.begin(), speaker.look.end());
  message.fields.insert(message.fields.end(), {u16(text), boolField(true)});
  return message;
}

void registerDialogueProtocol(Dispatcher& dispatcher) {
  dispatcher.add(kRequests, kDialogueOver, "i32", [](const Message& request, ClientContext& client) {
    // Field 0 is the single i32 the registered layout declares.
    client.note("the player is done with dialogue " + std::to_string(request.fields.at(0).integer));
  });
}

}  // namespace lks::devserver
