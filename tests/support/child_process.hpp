#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace lks::test {

// A program started in the background with extra environment variables. It is stopped (SIGTERM, then
// reaped) when destroyed, and it ends with the program that started it even when that one dies without
// unwinding (a sanitiser's stop, a crash), so that no server is left holding the test runner's output.
class ChildProcess {
 public:
  // With `readFirstLine`, the child's standard output is read up to its first line, which firstLine()
  // then holds; the rest of that output is dropped.
  ChildProcess(std::vector<std::string> argv, const std::map<std::string, std::string>& env, bool readFirstLine);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  const std::string& firstLine() const { return firstLine_; }
  bool running() const;

 private:
  pid_t pid_ = -1;
  std::string firstLine_;
};

}  // namespace lks::test
