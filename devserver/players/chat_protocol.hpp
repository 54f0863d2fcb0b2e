#pragma once

#include <functional>
#include <string_view>

#include "devserver/players/lobby.hpp"
#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

// Chat between the connected clients. A logged-in player's line (6, 6) goes to every connected client,
// the sender included, as (6, 6) with the player's id, name and community; a staff line (6, 10) from a
// player with a staff right goes to everyone as a staff message. A command (6, 26), which the client
// sends without the slash it was typed with, is the chat line "/" + its text that is never chat; a
// room change (5, 38) is confirmed with (5, 21). Lines before logging in are logged and dropped.
// `command` is offered each line first, then the world's and the panels' commands; a line taken by
// one of them (`command` returning true) is not chat.
using ChatCommand = std::function<bool(std::string_view line, ClientContext& client)>;
void registerChatProtocol(Dispatcher& dispatcher, Lobby& lobby, ChatCommand command = nullptr);

}  // namespace lks::devserver
