#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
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

inline constexpr int kHostRunTimeoutMs = 60000;

// A fixture that gives each test a private home for the host (data, cache, config and runtime folders),
// so runs share nothing with the machine or each other.
class HostRunTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens `page` in the test host (run behind `wrapper` when given) and returns the JSON it reported
  // under `name`, or null after a test failure when it reported nothing.
  nlohmann::json runPage(const std::string& page, const std::string& name, std::vector<std::string> wrapper = {});

  std::filesystem::path home_;
  std::map<std::string, std::string> env_;
};

}  // namespace lks::test
