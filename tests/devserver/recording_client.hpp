#pragma once

#include <string>
#include <vector>

#include "devserver/protocol/dispatcher.hpp"

namespace lks::devserver::test {

// A client without a socket: records what handlers send and note, in order.
class RecordingClient : public ClientContext {
 public:
  explicit RecordingClient(int id = 1) : id_(id) {}

  int id() const override { return id_; }
  void send(const Message& message) override { events.push_back("send " + formatMessage(message)); }
  void note(const std::string& line) override { events.push_back(line); }
  int playersOnline() const override { return 1; }

  std::vector<std::string> events;

 private:
  int id_;
};

}  // namespace lks::devserver::test
