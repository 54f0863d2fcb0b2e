#pragma once

#include <boost/asio/io_context.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "devserver/players/lobby.hpp"
#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver {

// The players' inventories and their trades, with the demo player "Bob" who trades on his own.
//   (101, 74)          the inventory request: answered with the player's demo items
//   (86, 138) i32      a trade request to a player: relayed to that player as (86, 138) session,
//                      requester, requester's name; Bob accepts at once
//   (86, 139) i32      accepting: the target opens the session (both get (86, 139), the trade's state
//                      with their own items); then each side's acceptance; once both have accepted the
//                      state says "finalising" and the trade completes (86, 142) three seconds later
//   (86, 140) i32 u16 u8  an item put on (or, with quantity 0, taken off) the sender's side: both sides
//                      get (86, 140) session, sender, item, icon, name, quantity
//   (86, 141) [i32]    declining, with the session or without it (the sender's open trade): both
//                      sides get (86, 141) session
// "/trade" in the chat makes Bob ask the player for a trade; once it is open he puts a shell on his
// side, raises it to three, puts a pebble and takes it back, and accepts a second after the player.
class TradeDesk {
 public:
  using Delay = std::chrono::milliseconds;
  // Runs an action later, on the devserver's own clock.
  using Scheduler = std::function<void(Delay, std::function<void()>)>;

  static constexpr std::int32_t kBobId = 990001;
  static constexpr const char* kBobName = "Bob";
  static constexpr Delay kStep{700};
  static constexpr Delay kCompletion{3000};

  TradeDesk(Lobby& lobby, Scheduler later);

  void registerProtocol(Dispatcher& dispatcher);
  // Whether the chat line was a trade command (then handled).
  bool command(std::string_view line, ClientContext& client);

 private:
  struct Session {
    std::int32_t id = 0;
    std::int32_t requester = 0;
    std::int32_t target = 0;
    bool open = false;
    bool requesterAccepted = false;
    bool targetAccepted = false;
  };

  void request(std::int32_t requester, const std::string& requesterName, std::int32_t target);
  void accept(std::int32_t session, std::int32_t player);
  void addItem(std::int32_t session, std::int32_t player, std::uint16_t item, std::uint8_t quantity);
  void decline(std::int32_t session, std::int32_t player);
  void sendState(const Session& session, bool finalising) const;
  void toBoth(const Session& session, const Message& message) const;
  void bobPlays(std::int32_t session);
  Session* find(std::int32_t session, std::int32_t player);

  Lobby& lobby_;
  Scheduler later_;
  std::map<std::int32_t, Session> sessions_;
  std::int32_t nextSession_ = 1;
};

// Actions run later on the devserver's event loop.
TradeDesk::Scheduler laterOn(boost::asio::io_context& io);

}  // namespace lks::devserver
