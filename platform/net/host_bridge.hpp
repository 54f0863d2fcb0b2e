#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace lks::platform {

// Commands to the native host through the bridge it injects into the page (`lksHost.core.invoke`).
class HostBridge {
 public:
  // False when the page runs without the host (a plain browser).
  static bool available();
  // Sends a command and does not wait; a refusal is written to the error console.
  static void invoke(const std::string& command, const nlohmann::json& args);
};

}  // namespace lks::platform
