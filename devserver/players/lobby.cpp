/*
 * Keeps pointers to the connected clients in join order. Each joined client must leave before it
 * is destroyed, since every loop here dereferences the stored pointers. broadcast() reaches
 * clients that are not logged in, while the player lookups and broadcastToPlayers() skip them.
 */
#include "devserver/players/lobby.hpp"

#include <algorithm>

namespace lks::devserver {

void Lobby::join(ClientContext& client) { clients_.push_back(&client); }

void Lobby::leave(ClientContext& client) {
  // This removes every copy of the pointer before farewell is called.
  std::erase(clients_, &client);
  farewell(client);
}

std::vector<Player> Lobby::playersExcept(const ClientContext& client) const {
  std::vector<Player> players;
  for (const ClientContext* other : clients_) {
    // The players are copied, so the returned list stays valid after those clients leave.
    if (other != &client && other->player) players.push_back(*other->player);
  }
  return players;
}

ClientContext* Lobby::clientOf(std::int32_t playerId) const {
  const auto it = std::find_if(clients_.begin(), clients_.end(),
                               [&](const ClientContext* client) { return client->player && client->player->id == playerId; });
  return it == clients_.end() ? nullptr : *it;
}

bool Lobby::loggedIn(std::string_view accountName) const {
  return std::any_of(clients_.begin(), clients_.end(), [&](const ClientContext* client) {
    // Guests never count as the account being logged in, even under the same name.
    return client->player && !client->player->guest && client->player->name == accountName;
  });
}

void Lobby::broadcast(const Message& message) {
  // A send only queues the frame, so the list cannot change under the loop.
  for (ClientContext* client : clients_) client->send(message);
}

void Lobby::broadcastToPlayers(const Message& message, const ClientContext* except) {
  for (ClientContext* client : clients_) {
    if (client->player && client != except) client->send(message);
  }
}

void Lobby::tell(const PlayerNews& news) {
  ClientContext* about = clientOf(news.playerId);
  // Others goes to every logged-in player except the one the news is about, and to all of them
  // when that player is not connected. Otherwise only that player gets it, and nobody does when
  // that player is not connected.
  if (news.to == PlayerNews::To::Others) {
    broadcastToPlayers(news.message, about);
  } else if (about != nullptr) {
    about->send(news.message);
  }
}

}  // namespace lks::devserver
