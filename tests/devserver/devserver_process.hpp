#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/devserver/scratch_folder.hpp"

namespace lks::test {

// A real lks-devserver on free loopback ports, with its log in a temporary file; stopped when destroyed.
// A non-empty `script` is written to a file and run against each client; `flags` are added to the
// command line.
class DevserverProcess {
 public:
  explicit DevserverProcess(const std::string& script = "", const std::vector<std::string>& flags = {});
  ~DevserverProcess();
  DevserverProcess(const DevserverProcess&) = delete;
  DevserverProcess& operator=(const DevserverProcess&) = delete;

  std::uint16_t gamePort() const { return gamePort_; }
  std::uint16_t httpPort() const { return httpPort_; }
  bool running() const;

  std::string log() const;
  // Waits until the log holds `text` (or the deadline passes) and says whether it does.
  bool waitForLog(const std::string& text, std::chrono::milliseconds deadline = std::chrono::seconds(5)) const;

 private:
  devserver::test::ScratchFolder folder_;
  pid_t pid_ = -1;
  std::uint16_t gamePort_ = 0;
  std::uint16_t httpPort_ = 0;
};

}  // namespace lks::test
