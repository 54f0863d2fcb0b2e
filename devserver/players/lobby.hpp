#pragma once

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

 private:
  AccountStore& accounts_;
  std::vector<ClientContext*> clients_;
};

}  // namespace lks::devserver
