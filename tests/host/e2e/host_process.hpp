#pragma once

#include <map>
#include <string>
#include <vector>

namespace lks::test {

struct ProcessResult {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

// Runs a program to completion with extra environment variables, capturing its output. A run that
// outlives `timeoutMs` is killed and reported with exit status -1.
ProcessResult runProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                         int timeoutMs);

// The REPORT lines a test host printed: name → JSON text.
std::map<std::string, std::string> reports(const std::string& out);

}  // namespace lks::test
