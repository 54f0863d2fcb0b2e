/*
 * In the page, the host bridge checks for window.lksHost.core.invoke on each call and passes
 * commands to it as JSON text, which the page side parses back into an object. Errors thrown by
 * the call, or raised later by its promise, go to the page console and never reach the caller.
 */
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "platform/net/host_bridge.hpp"

EM_JS(int, lks_host_bridge_available, (), {
  const host = window.lksHost;
  return host && host.core && typeof host.core.invoke === 'function' ? 1 : 0;
});

// The promise's rejection stays on the page side and ends in the console.
EM_JS(void, lks_host_bridge_invoke, (const char* command, const char* args), {
  const name = UTF8ToString(command);
  try {
    window.lksHost.core.invoke(name, JSON.parse(UTF8ToString(args)))
        .catch((error) => console.error('host command ' + name + ': ' + error));
  } catch (error) {
    console.error('host command ' + name + ': ' + error);
  }
});

namespace lks::platform {

bool HostBridge::available() { return lks_host_bridge_available() != 0; }

void HostBridge::invoke(const std::string& command, const nlohmann::json& args) {
  // Without the host, the command is dropped without any message.
  if (!available()) return;
  lks_host_bridge_invoke(command.c_str(), args.dump().c_str());
}

}  // namespace lks::platform
