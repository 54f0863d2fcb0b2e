#pragma once

#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

namespace lks::devserver {

// One line per event (messages in both directions, requests, faults), flushed at once so that a test
// reading the log sees every line that was written before its own next step.
class EventLog {
 public:
  // Empty path: standard output. With `times`, each line begins with "@", the wall-clock time in
  // microseconds since 1970 and a space, so that another program on the machine can time what it sees.
  explicit EventLog(const std::string& path, bool times = false);

  void write(std::string_view line);

 private:
  std::ofstream file_;
  std::ostream* out_;
  bool times_;
};

}  // namespace lks::devserver
