/*
 * Runs one client's WebSocket as a chain of async steps, each holding a shared pointer to the
 * session. After the handshake comes a loop of reads, each fed through the frame reader into the
 * conversation under a token-bucket flood limit. Answers from the conversation are queued and
 * written one at a time, each write started from the previous write's handler. A drop marks the
 * session, logs a reason and starts a close. Reading goes on so that the failing read leads to
 * ended, which finishes the conversation and leaves the lobby.
 */
#include "devserver/game/game_session.hpp"

#include <algorithm>

#include "devserver/game/game_server.hpp"

namespace lks::devserver {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

constexpr std::size_t kMaxWebSocketMessage = 64 * 1024;
constexpr std::size_t kMaxClientMessage = 64 * 1024;
// Total bytes of answers waiting to be written; past this the client is dropped.
constexpr std::size_t kMaxQueuedBytes = 1024 * 1024;
// A client sends a few messages a second (movement, keep-alive, clicks); bursts of a few hundred are
// still fine, a sustained stream beyond that is a flood.
constexpr double kFloodBurst = 400;
// Token bucket: up to kFloodBurst frames at once, refilled at this many tokens a second.
constexpr double kFloodFramesPerSecond = 200;

}  // namespace

GameSession::GameSession(boost::asio::ip::tcp::socket socket, int id, GameServer& server,
                         const Dispatcher& dispatcher, const std::vector<ScriptStep>& script, EventLog& log)
    : ws_(std::move(socket)),
      server_(server),
      log_(log),
      id_(id),
      reader_(kMaxClientMessage),
      conversation_(
          id, dispatcher, script, log, [&server] { return server.lobby().playersOnline(); },
          [this](std::vector<std::uint8_t> frame) { queue(std::move(frame)); }),
      floodTokens_(kFloodBurst),
      floodChecked_(std::chrono::steady_clock::now()) {}

void GameSession::start() {
  ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
  ws_.read_message_max(kMaxWebSocketMessage);
  ws_.binary(true);
  // The handler holds the shared pointer, which keeps the session alive once the server's
  // temporary pointer is gone.
  ws_.async_accept([self = shared_from_this()](beast::error_code error) { self->onAccept(error); });
}

void GameSession::onAccept(beast::error_code error) {
  if (error) {
    log_.write("client " + std::to_string(id_) + " refused: " + error.message());
    return;
  }
  // joined_ lets ended leave the lobby only when the handshake succeeded and the session joined.
  joined_ = true;
  server_.lobby().join(conversation_);
  conversation_.start();
  read();
}

void GameSession::read() {
  ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) { self->onRead(error); });
}

bool GameSession::admitFrame() {
  const auto now = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(now - floodChecked_).count();
  floodChecked_ = now;
  // Refill for the time since the last frame, capped at the burst; e.g. 0.5 s idle with 10 tokens
  // left gives min(400, 10 + 100) = 110.
  floodTokens_ = std::min(kFloodBurst, floodTokens_ + seconds * kFloodFramesPerSecond);
  // With less than one token the frame is refused and nothing is spent.
  if (floodTokens_ < 1) return false;
  floodTokens_ -= 1;
  return true;
}

void GameSession::onRead(beast::error_code error) {
  if (error) {
    // Any read error ends the session, including the one that follows the close after a drop; only
    // an oversized message gets its own log line.
    if (error == websocket::error::message_too_big) {
      log_.write("client " + std::to_string(id_) + " dropped: a WebSocket message over " +
                 std::to_string(kMaxWebSocketMessage) + " bytes");
    }
    return ended();
  }
  if (!dropping_) take(buffer_.cdata());
  // feed copies what it keeps into the frame reader, so the whole buffer can be consumed here.
  buffer_.consume(buffer_.size());
  // Reading goes on after a drop: the read then ends with the close handshake and reports the end.
  read();
}

void GameSession::take(boost::asio::const_buffer data) {
  const std::span bytes(static_cast<const std::uint8_t*>(data.data()), data.size());
  bool flooded = false;
  const bool readable = reader_.feed(bytes, [&](const ClientFrame& frame) {
    // After the first refused frame the rest of this batch is skipped too; the drop follows once
    // feed returns.
    if (flooded || dropping_) return;
    if (!admitFrame()) {
      flooded = true;
      return;
    }
    conversation_.onFrame(frame);
  });
  // A reader fault is reported instead of a flood when both happen in one batch.
  if (!readable) return drop(reader_.fault());
  if (flooded) drop("flood: more than " + std::to_string(static_cast<int>(kFloodFramesPerSecond)) + " frames a second");
}

void GameSession::queue(std::vector<std::uint8_t> frame) {
  if (dropping_) return;
  // Counted before the check, so the frame that crosses the limit is itself discarded when the
  // drop starts.
  outboxBytes_ += frame.size();
  if (outboxBytes_ > kMaxQueuedBytes) return drop("it does not read its messages");
  outbox_.push_back(std::move(frame));
  // Only one async_write may be in flight on the stream, so later frames wait for writeNext's
  // chain.
  if (!writing_) writeNext();
}

void GameSession::writeNext() {
  if (outbox_.empty() || dropping_) {
    writing_ = false;
    return;
  }
  writing_ = true;
  ws_.async_write(boost::asio::buffer(outbox_.front()),
                  [self = shared_from_this()](beast::error_code error, std::size_t) {
                    // The front frame is popped only in the handler, because the buffer being
                    // written points into it.
                    self->outboxBytes_ -= self->outbox_.front().size();
                    self->outbox_.pop_front();
                    // On a write error writing stops and any remaining answers stay queued.
                    if (error) {
                      self->writing_ = false;
                      return;
                    }
                    self->writeNext();
                  });
}

void GameSession::drop(const std::string& reason) {
  // Only the first reason is logged and only one close is started.
  if (dropping_) return;
  dropping_ = true;
  log_.write("client " + std::to_string(id_) + " dropped: " + reason);
  // The pending read ends with the close and reports the end of the session.
  ws_.async_close(websocket::close_reason(websocket::close_code::policy_error, "bad input"),
                  [self = shared_from_this()](beast::error_code) {});
}

void GameSession::ended() {
  // Bytes still pending mean the client closed in the middle of a frame.
  if (reader_.pendingBytes() > 0) {
    log_.write("client " + std::to_string(id_) + " left inside a frame: " + std::to_string(reader_.pendingBytes()) +
               " byte(s) of a truncated frame dropped");
  }
  conversation_.finish();
  log_.write("client " + std::to_string(id_) + " disconnected");
  // Clearing joined_ keeps a later call from leaving the lobby a second time.
  if (joined_) server_.lobby().leave(conversation_);
  joined_ = false;
}

}  // namespace lks::devserver
