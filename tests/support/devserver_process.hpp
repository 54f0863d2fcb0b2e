#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_process.hpp"
#include "tests/support/scratch_folder.hpp"

namespace lks::test {

// A real lks-devserver on free loopback ports, with its log in a temporary file; stopped when destroyed.
// A non-empty `script` is written to a file and run against each client; `flags` are added to the
// command line.
class DevserverProcess {
 public:
  explicit DevserverProcess(const std::string& script = "", const std::vector<std::string>& flags = {});

  std::uint16_t gamePort() const { return gamePort_; }
  std::uint16_t httpPort() const { return httpPort_; }
  bool running() const { return process_->running(); }
  // The host's settings that point its game server, web host and image host at this devserver.
  std::map<std::string, std::string> hostEnvironment() const;

  std::string log() const;
  // Waits until the log holds `text` (or the deadline passes) and says whether it does.
  bool waitForLog(const std::string& text, std::chrono::milliseconds deadline = std::chrono::seconds(5)) const;

 private:
  ScratchFolder folder_{"lks-devserver"};
  std::optional<ChildProcess> process_;
  std::uint16_t gamePort_ = 0;
  std::uint16_t httpPort_ = 0;
};

}  // namespace lks::test
