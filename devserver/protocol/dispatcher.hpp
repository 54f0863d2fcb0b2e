#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "devserver/protocol/message_text.hpp"

namespace lks::devserver {

// A logged-in player, as the login result (26, 2) describes it.
struct Player {
  std::int32_t id = 0;
  std::string name;
  std::uint8_t community = 0;
  bool guest = false;
  std::vector<std::uint8_t> rights;
};

// What a handler may touch of its client's conversation.
class ClientContext {
 public:
  virtual ~ClientContext() = default;
  virtual int id() const = 0;  // the connection's number, from 1
  virtual void send(const Message& message) = 0;
  virtual void note(const std::string& line) = 0;  // a line in the log, tagged with the client
  virtual int playersOnline() const = 0;

  std::string language = "en";   // the language the client selected last
  std::optional<Player> player;  // once logged in
  bool captchaSent = false;      // account creation waits for a captcha
};

using Handler = std::function<void(const Message& request, ClientContext& client)>;

// The client → server messages the devserver understands: per code, the field layout it decodes (so
// the log shows the fields) and the handler that answers.
class Dispatcher {
 public:
  struct Entry {
    std::vector<FieldType> layout;
    Handler handler;
    std::vector<std::size_t> secretFields;  // positions of the fields the log must not show (passwords)
  };

  // Throws std::logic_error when the code is already registered.
  void add(std::uint8_t high, std::uint8_t low, std::string_view layout, Handler handler,
           std::vector<std::size_t> secretFields = {});
  const Entry* find(std::uint8_t high, std::uint8_t low) const;

 private:
  std::unordered_map<std::uint16_t, Entry> entries_;
};

}  // namespace lks::devserver
