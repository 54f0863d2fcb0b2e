#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "devserver/players/account_store.hpp"
#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

// A world message about one player: for that player alone, or for every other player.
struct PlayerNews {
  enum class To { Player, Others };
  Message message;
  std::int32_t playerId = 0;
  To to = To::Others;
};

// Everyone connected to the game server, and the accounts they log in to.
class Lobby {
 public:
  explicit Lobby(AccountStore& accounts) : accounts_(accounts) {}

  AccountStore& accounts() { return accounts_; }

  // A client counts from its WebSocket's opening to its end.
  void join(ClientContext& client);
  void leave(ClientContext& client);
  int playersOnline() const { return static_cast<int>(clients_.size()); }

  // Whether another connection is logged in to that account.
  bool loggedIn(std::string_view accountName) const;
  void broadcast(const Message& message);
  // To the logged-in clients only (but `except`): what happens in the world.
  void broadcastToPlayers(const Message& message, const ClientContext* except = nullptr);
  // The client logged in as that player, or null.
  ClientContext* clientOf(std::int32_t playerId) const;
  void tell(const PlayerNews& news);
  // The logged-in players of the other clients.
  std::vector<Player> playersExcept(const ClientContext& client) const;

  // What happens right after a client logs in (it enters the world, when there is one), and when a
  // logged-in client leaves (after it left the lobby).
  void setWelcome(std::function<void(ClientContext&)> welcome) { welcome_ = std::move(welcome); }
  void setFarewell(std::function<void(ClientContext&)> farewell) { farewell_ = std::move(farewell); }
  void welcome(ClientContext& client) const {
    if (welcome_) welcome_(client);
  }
  void farewell(ClientContext& client) const {
    if (client.player && farewell_) farewell_(client);
  }

 private:
  AccountStore& accounts_;
  std::vector<ClientContext*> clients_;
  std::function<void(ClientContext&)> welcome_;
  std::function<void(ClientContext&)> farewell_;
};

}  // namespace lks::devserver
