#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "devserver/protocol/message_text.hpp"

namespace lks::devserver {

// What a handler may touch of its client's conversation.
class ClientContext {
 public:
  virtual ~ClientContext() = default;
  virtual void send(const Message& message) = 0;
  virtual void note(const std::string& line) = 0;  // a line in the log, tagged with the client
  virtual int playersOnline() const = 0;

  std::string language = "en";  // the language the client selected last
};

using Handler = std::function<void(const Message& request, ClientContext& client)>;

// The client → server messages the devserver understands: per code, the field layout it decodes (so
// the log shows the fields) and the handler that answers.
class Dispatcher {
 public:
  struct Entry {
    std::vector<FieldType> layout;
    Handler handler;
  };

  // Throws std::logic_error when the code is already registered.
  void add(std::uint8_t high, std::uint8_t low, std::string_view layout, Handler handler);
  const Entry* find(std::uint8_t high, std::uint8_t low) const;

 private:
  std::unordered_map<std::uint16_t, Entry> entries_;
};

}  // namespace lks::devserver
