#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include "devserver/game/conversation.hpp"
#include "devserver/game/frame_reader.hpp"

namespace lks::devserver {

class GameServer;

// One client's WebSocket: reads binary messages into the frame reader, hands frames to the
// conversation and writes its answers in order. Memory per client is bounded: one WebSocket message,
// one partial frame and a capped queue of answers; a client that floods or exceeds a bound is dropped.
class GameSession : public std::enable_shared_from_this<GameSession> {
 public:
  GameSession(boost::asio::ip::tcp::socket socket, int id, GameServer& server, const Dispatcher& dispatcher,
              const std::vector<ScriptStep>& script, EventLog& log);

  void start();

 private:
  void onAccept(boost::beast::error_code error);
  void read();
  void onRead(boost::beast::error_code error);
  void take(boost::asio::const_buffer data);
  bool admitFrame();
  void queue(std::vector<std::uint8_t> frame);
  void writeNext();
  void drop(const std::string& reason);
  void ended();

  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  boost::beast::flat_buffer buffer_;
  GameServer& server_;
  EventLog& log_;
  int id_;
  FrameReader reader_;
  Conversation conversation_;
  std::deque<std::vector<std::uint8_t>> outbox_;
  std::size_t outboxBytes_ = 0;
  bool writing_ = false;
  bool joined_ = false;
  bool dropping_ = false;
  double floodTokens_;
  std::chrono::steady_clock::time_point floodChecked_;
};

}  // namespace lks::devserver
