#pragma once

#include <filesystem>
#include <string>

#include "host_process.hpp"
#include "tests/devserver/devserver_process.hpp"

namespace lks::test {

// A host run against a devserver of its own on free loopback ports: the environment points the host's
// game server, web host and image host at it, and the artefacts folder exists.
class DevserverHostTest : public HostRunTest {
 protected:
  void SetUp() override {
    HostRunTest::SetUp();
    std::filesystem::create_directories(LKS_ARTIFACTS);
    env_["LKS_SERVER"] = "127.0.0.1:" + std::to_string(devserver_.gamePort());
    env_["LKS_WEB_HOST"] = "http://127.0.0.1:" + std::to_string(devserver_.httpPort()) + "/";
    env_["LKS_IMAGE_HOST"] = env_["LKS_WEB_HOST"];
  }

  DevserverProcess devserver_;
};

}  // namespace lks::test
