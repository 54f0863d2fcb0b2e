#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.hpp"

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

// For a program that opens host windows itself: on a machine without a display it runs again under a
// virtual one with a screen of `screen` (WIDTHxHEIGHTxDEPTH) and does not return; with one, it returns.
void ensureDisplay(int argc, char** argv, const std::string& screen);

// A private home for the host: data, cache, config and runtime folders in a fresh temporary folder,
// removed when destroyed, so runs share nothing with the machine or each other.
class PrivateHome {
 public:
  PrivateHome();

  const std::filesystem::path& path() const { return folder_.path(); }
  // XDG_DATA_HOME, XDG_CACHE_HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR inside it.
  std::map<std::string, std::string> environment() const;

 private:
  ScratchFolder folder_{"lks-host-home"};
};

// A fixture that gives each test a private home for the host, and the environment of its runs.
class HostRunTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Opens `page` in the test host (run behind `wrapper` when given) and returns the JSON it reported
  // under `name`, or null after a test failure when it reported nothing.
  nlohmann::json runPage(const std::string& page, const std::string& name, std::vector<std::string> wrapper = {});

  std::optional<PrivateHome> privateHome_;
  std::filesystem::path home_;
  std::map<std::string, std::string> env_;
};

}  // namespace lks::test
