/*
 * Sends event lines to an append-mode file, or to standard output when the path is empty, each
 * optionally prefixed with a microsecond timestamp.
 */
#include "devserver/event_log.hpp"

#include <chrono>
#include <iostream>
#include <stdexcept>

namespace lks::devserver {

EventLog::EventLog(const std::string& path, bool times) : out_(&std::cout), times_(times) {
  if (path.empty()) return;
  file_.open(path, std::ios::out | std::ios::app);
  // A file that cannot be opened throws instead of falling back to standard output.
  if (!file_) throw std::runtime_error("cannot open the log file \"" + path + "\"");
  out_ = &file_;
}

void EventLog::write(std::string_view line) {
  if (times_) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    *out_ << '@' << std::chrono::duration_cast<std::chrono::microseconds>(now).count() << ' ';
  }
  *out_ << line << '\n';
  out_->flush();
}

}  // namespace lks::devserver
