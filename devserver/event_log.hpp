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
  explicit EventLog(const std::string& path);  // empty path: standard output

  void write(std::string_view line);

 private:
  std::ofstream file_;
  std::ostream* out_;
};

}  // namespace lks::devserver
