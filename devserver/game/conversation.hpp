#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devserver/event_log.hpp"
#include "devserver/game/frame_reader.hpp"
#include "devserver/protocol/dispatcher.hpp"
#include "devserver/script/script.hpp"

namespace lks::devserver {

// One client's side of the protocol, without the socket: checks the sequence bytes, decodes each frame,
// answers it, runs the scenario steps and logs every message both ways as "client N recv|send MESSAGE".
// A message that cannot be read is logged and dropped; the conversation goes on.
class Conversation : public ClientContext {
 public:
  using FrameSink = std::function<void(std::vector<std::uint8_t> frame)>;

  Conversation(int id, const Dispatcher& dispatcher, const std::vector<ScriptStep>& script, EventLog& log,
               std::function<int()> playersOnline, FrameSink sink);

  void start();
  void onFrame(const ClientFrame& frame);
  void finish();

  int id() const override { return id_; }
  void send(const Message& message) override;
  void note(const std::string& line) override;
  int playersOnline() const override { return playersOnline_(); }

 private:
  void handle(std::span<const std::uint8_t> bytes);

  int id_;
  const Dispatcher& dispatcher_;
  EventLog& log_;
  std::function<int()> playersOnline_;
  FrameSink sink_;
  SequenceCheck sequence_;
  ScriptRunner script_;
};

}  // namespace lks::devserver
