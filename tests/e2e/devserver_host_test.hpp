#pragma once

#include <filesystem>
#include <string>

#include "tests/support/devserver_process.hpp"
#include "tests/support/host_process.hpp"

namespace lks::test {

// The chat's input line, and WebDriver's Enter key that sends it.
inline constexpr const char* kChampChat = "input:not([type='password']):not([placeholder])";
inline constexpr const char* kEntree = "\xee\x80\x87";

// A host run against a devserver of its own on free loopback ports: the environment points the host's
// game server, web host and image host at it, and the artefacts folder exists.
class DevserverHostTest : public HostRunTest {
 protected:
  void SetUp() override {
    HostRunTest::SetUp();
    std::filesystem::create_directories(LKS_ARTIFACTS);
    for (const auto& [name, value] : devserver_.hostEnvironment()) env_[name] = value;
  }

  DevserverProcess devserver_;
};

}  // namespace lks::test
