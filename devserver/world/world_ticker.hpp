#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>

#include "devserver/players/lobby.hpp"
#include "devserver/world/demo_world.hpp"

namespace lks::devserver {

// Moves the demo world on the devserver's own clock, a tick every 50 ms, and tells the logged-in
// players what changed.
class WorldTicker {
 public:
  WorldTicker(boost::asio::io_context& io, DemoWorld& world, Lobby& lobby);

 private:
  void schedule();

  boost::asio::steady_timer timer_;
  DemoWorld& world_;
  Lobby& lobby_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace lks::devserver
