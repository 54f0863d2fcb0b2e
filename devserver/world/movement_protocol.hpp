#pragma once

#include "devserver/players/lobby.hpp"
#include "devserver/protocol/dispatcher.hpp"
#include "devserver/world/demo_world.hpp"

namespace lks::devserver {

// A player's synchronisation (144, 1) float x, float y, u8 heading: the world adopts or corrects the
// position and relays the walk to the other players. Before logging in it is logged and dropped.
void registerMovementProtocol(Dispatcher& dispatcher, Lobby& lobby, DemoWorld& world);

}  // namespace lks::devserver
