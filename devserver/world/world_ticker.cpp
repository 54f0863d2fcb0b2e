/*
 * Drives the demo world from a steady timer. Each expiry advances the world to the milliseconds
 * elapsed since construction, broadcasts the resulting messages and player news through the lobby,
 * then rearms the timer.
 */
#include "devserver/world/world_ticker.hpp"

namespace lks::devserver {

WorldTicker::WorldTicker(boost::asio::io_context& io, DemoWorld& world, Lobby& lobby)
    : timer_(io), world_(world), lobby_(lobby) {
  schedule();
}

void WorldTicker::schedule() {
  timer_.expires_after(std::chrono::milliseconds(static_cast<int>(DemoWorld::kTickMs)));
  timer_.async_wait([this](const boost::system::error_code& error) {
    // A cancelled or failed wait ends the chain, and no later tick is scheduled.
    if (error) return;
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start_;
    for (const Message& message : world_.advanceTo(elapsed.count())) lobby_.broadcastToPlayers(message);
    for (const PlayerNews& news : world_.takePlayerNews()) lobby_.tell(news);
    schedule();
  });
}

}  // namespace lks::devserver
