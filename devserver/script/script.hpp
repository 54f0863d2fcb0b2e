#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/protocol/dispatcher.hpp"
#include "devserver/protocol/message_text.hpp"

namespace lks::devserver {

// One scenario step. Lines of a script file, "#" comments and blank lines aside:
//   send MESSAGE                   send at once (when the steps before it are done)
//   after MESSAGE send MESSAGE     wait for a client message, then send
//   expect MESSAGE                 wait for a client message and check its fields
// A message to wait for matches on its code, and on its fields too when the step gives any.
struct ScriptStep {
  enum class Kind { Send, After, Expect };
  Kind kind = Kind::Send;
  Message awaited;          // After, Expect
  bool fieldsGiven = false;  // After, Expect: whether the fields must match as well
  Message reply;            // Send, After
  int line = 0;
  std::string text;  // the step as written, for the log
};

// Throws MessageTextError naming the line.
std::vector<ScriptStep> parseScript(std::string_view text);
std::vector<ScriptStep> loadScript(const std::string& path);

// One client's progress through the steps; every step is reported in the client's log lines.
class ScriptRunner {
 public:
  explicit ScriptRunner(const std::vector<ScriptStep>& steps) : steps_(steps) {}

  void start(ClientContext& client);
  void onMessage(const Message& message, ClientContext& client);
  void finish(ClientContext& client);  // the client left: say where the script stopped

 private:
  void runSends(ClientContext& client);

  const std::vector<ScriptStep>& steps_;
  std::size_t next_ = 0;
};

}  // namespace lks::devserver
