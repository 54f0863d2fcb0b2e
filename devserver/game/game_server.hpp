#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <cstdint>
#include <vector>

#include "devserver/event_log.hpp"
#include "devserver/players/lobby.hpp"
#include "devserver/protocol/dispatcher.hpp"
#include "devserver/script/script.hpp"

namespace lks::devserver {

// The WebSocket game server on 127.0.0.1. Each client gets its own session; a client that misbehaves
// is dropped alone.
class GameServer {
 public:
  GameServer(boost::asio::io_context& io, std::uint16_t port, const Dispatcher& dispatcher,
             const std::vector<ScriptStep>& script, Lobby& lobby, EventLog& log);

  std::uint16_t port() const;

  // Sessions join it while their WebSocket is open; its count is the welcome's player count.
  Lobby& lobby() { return lobby_; }

 private:
  void accept();

  boost::asio::ip::tcp::acceptor acceptor_;
  const Dispatcher& dispatcher_;
  const std::vector<ScriptStep>& script_;
  Lobby& lobby_;
  EventLog& log_;
  int nextId_ = 1;
};

}  // namespace lks::devserver
