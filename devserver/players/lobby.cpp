#include "devserver/players/lobby.hpp"

#include <algorithm>

namespace lks::devserver {

void Lobby::join(ClientContext& client) { clients_.push_back(&client); }

void Lobby::leave(ClientContext& client) { std::erase(clients_, &client); }

bool Lobby::loggedIn(std::string_view accountName) const {
  return std::any_of(clients_.begin(), clients_.end(), [&](const ClientContext* client) {
    return client->player && !client->player->guest && client->player->name == accountName;
  });
}

void Lobby::broadcast(const Message& message) {
  // A send only queues the frame, so the list cannot change under the loop.
  for (ClientContext* client : clients_) client->send(message);
}

void Lobby::broadcastToPlayers(const Message& message) {
  for (ClientContext* client : clients_) {
    if (client->player) client->send(message);
  }
}

}  // namespace lks::devserver
