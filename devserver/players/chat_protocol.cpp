#include "devserver/players/chat_protocol.hpp"

#include <algorithm>
#include <string>

#include "devserver/players/demo_quests.hpp"
#include "devserver/players/panel_commands.hpp"
#include "devserver/world/world_commands.hpp"
#include "shared/outils/auth/AutorisationJoueurZelk.hpp"

namespace lks::devserver {
namespace {

// The client turns "&lt;" back into "<"; it is the one sign escaped on the way out.
std::string escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else {
      out += c;
    }
  }
  return out;
}

const Player* speaker(ClientContext& client) {
  if (!client.player) client.note("a chat line before logging in: dropped");
  return client.player ? &*client.player : nullptr;
}

// Whether the line was one of the demo's commands; its answers go to its player alone.
bool demoCommand(const ChatCommand& other, std::string_view line, const Player& player, ClientContext& client) {
  if (other && other(line, client)) return true;
  auto answer = worldCommand(line, player);
  if (!answer) answer = panelCommand(line, player);
  if (!answer) answer = questCommand(line, player);
  if (!answer) return false;
  for (const Message& message : *answer) client.send(message);
  return true;
}

void chatLine(Lobby& lobby, const ChatCommand& other, const Message& request, ClientContext& client) {
  const Player* player = speaker(client);
  if (player == nullptr) return;
  if (demoCommand(other, request.fields.at(0).bytes, *player, client)) return;
  lobby.broadcast(Message{6, 6,
                          {integerField(FieldType::I32, player->id), strField(player->name),
                           integerField(FieldType::U8, player->community), strField(escape(request.fields.at(0).bytes))}});
}

void staffLine(Lobby& lobby, const Message& request, ClientContext& client) {
  const Player* player = speaker(client);
  if (player == nullptr) return;
  const AutorisationJoueurZelk rights(player->rights);
  if (!rights.estArbitre() && !rights.estModerateur() && !rights.estAdmin()) {
    client.note("a staff line from a player without a staff right: dropped");
    return;
  }
  lobby.broadcast(Message{6, 10,
                          {request.fields.at(0), strField(player->name), strField(escape(request.fields.at(1).bytes)),
                           boolField(false), boolField(false), integerField(FieldType::U8, 0)}});
}

}  // namespace

void registerChatProtocol(Dispatcher& dispatcher, Lobby& lobby, ChatCommand command) {
  dispatcher.add(6, 6, "str", [&lobby, command](const Message& request, ClientContext& client) {
    chatLine(lobby, command, request, client);
  });
  dispatcher.add(6, 10, "u8 str",
                 [&lobby](const Message& request, ClientContext& client) { staffLine(lobby, request, client); });
  // The client's chat sends a line typed with a leading "/" as a command without it: the slash comes
  // back so that typed commands and chat lines meet the same commands.
  dispatcher.add(6, 26, "str", [command](const Message& request, ClientContext& client) {
    const Player* player = speaker(client);
    if (player == nullptr) return;
    const std::string line = "/" + request.fields.at(0).bytes;
    if (!demoCommand(command, line, *player, client)) client.note("an unknown command \"" + line + "\": dropped");
  });
  dispatcher.add(5, 38, "u8 str bool", [](const Message& request, ClientContext& client) {
    client.send(Message{5, 21, {boolField(false), request.fields.at(1)}});
  });
}

}  // namespace lks::devserver
