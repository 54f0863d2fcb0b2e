/*
 * Accepts TCP connections on the loopback address and gives each one a shared GameSession with the
 * next id, starting at 1. The session keeps itself alive through its own async handlers. The
 * acceptor is re-armed after every accept, failed or not, until the accept is aborted.
 */
#include "devserver/game/game_server.hpp"

#include <boost/asio/ip/address_v4.hpp>
#include <memory>

#include "devserver/game/game_session.hpp"

namespace lks::devserver {

using boost::asio::ip::tcp;

GameServer::GameServer(boost::asio::io_context& io, std::uint16_t port, const Dispatcher& dispatcher,
                       const std::vector<ScriptStep>& script, Lobby& lobby, EventLog& log)
    : acceptor_(io, tcp::endpoint(boost::asio::ip::address_v4::loopback(), port)),
      dispatcher_(dispatcher),
      script_(script),
      lobby_(lobby),
      log_(log) {
  accept();
}

// With port 0 this reports the port the system picked.
std::uint16_t GameServer::port() const { return acceptor_.local_endpoint().port(); }

void GameServer::accept() {
  acceptor_.async_accept([this](boost::system::error_code error, tcp::socket socket) {
    if (!error) {
      std::make_shared<GameSession>(std::move(socket), nextId_++, *this, dispatcher_, script_, log_)->start();
    }
    // operation_aborted arrives when the acceptor is closed or cancelled; any other error only
    // loses that one connection.
    if (error != boost::asio::error::operation_aborted) accept();
  });
}

}  // namespace lks::devserver
