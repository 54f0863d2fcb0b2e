#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "devserver/players/account_store.hpp"
#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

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
  // To the logged-in clients only: what happens in the world.
  void broadcastToPlayers(const Message& message);

  // What a client receives right after logging in (the world, when there is one).
  void setWelcome(std::function<void(ClientContext&)> welcome) { welcome_ = std::move(welcome); }
  void welcome(ClientContext& client) const {
    if (welcome_) welcome_(client);
  }

 private:
  AccountStore& accounts_;
  std::vector<ClientContext*> clients_;
  std::function<void(ClientContext&)> welcome_;
};

}  // namespace lks::devserver
