#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <cstdint>
#include <filesystem>

#include "devserver/event_log.hpp"

namespace lks::devserver {

// The game's web host: serves the content folder read-only over HTTP on 127.0.0.1, with the CORS
// headers that let the page (on the host's custom scheme) fetch files and upload pictures to WebGL.
class WebHost {
 public:
  WebHost(boost::asio::io_context& io, std::uint16_t port, std::filesystem::path contentDir, EventLog& log);

  std::uint16_t port() const;

 private:
  void accept();

  boost::asio::ip::tcp::acceptor acceptor_;
  std::filesystem::path contentDir_;
  EventLog& log_;
};

}  // namespace lks::devserver
