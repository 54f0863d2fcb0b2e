#include "devserver/event_log.hpp"

#include <iostream>
#include <stdexcept>

namespace lks::devserver {

EventLog::EventLog(const std::string& path) : out_(&std::cout) {
  if (path.empty()) return;
  file_.open(path, std::ios::out | std::ios::app);
  if (!file_) throw std::runtime_error("cannot open the log file \"" + path + "\"");
  out_ = &file_;
}

void EventLog::write(std::string_view line) {
  *out_ << line << '\n';
  out_->flush();
}

}  // namespace lks::devserver
