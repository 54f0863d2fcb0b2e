/*
 * Registers the handler for a player's position synchronisation. Once the player is logged in, its
 * x, y and heading go to the world's playerMove, and each resulting piece of news is handed to the
 * lobby to deliver.
 */
#include "devserver/world/movement_protocol.hpp"

namespace lks::devserver {

void registerMovementProtocol(Dispatcher& dispatcher, Lobby& lobby, DemoWorld& world) {
  dispatcher.add(144, 1, "float float u8", [&lobby, &world](const Message& request, ClientContext& client) {
    if (!client.player) {
      client.note("a move before logging in: dropped");
      return;
    }
    // The third field is the u8 heading, where 255 means standing.
    const auto angle = static_cast<std::uint8_t>(request.fields.at(2).integer);
    for (const PlayerNews& news : world.playerMove(client.player->id, request.fields.at(0).real,
                                                   request.fields.at(1).real, angle)) {
      lobby.tell(news);
    }
  });
}

}  // namespace lks::devserver
