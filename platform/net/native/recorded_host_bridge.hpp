#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lks::platform {

// Natively the bridge records the commands it is given; tests choose whether a host is present.
struct RecordedHostBridge {
  struct Call {
    std::string command;
    nlohmann::json args;
  };
  static const std::vector<Call>& calls();
  static void setAvailable(bool available);
  static void reset();  // available, no calls
};

}  // namespace lks::platform
