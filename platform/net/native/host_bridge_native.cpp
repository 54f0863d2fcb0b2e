/*
 * Natively, the host bridge only records commands. One shared state holds whether a host counts as
 * present and the calls made while it did; RecordedHostBridge lets tests read those calls, switch
 * the host on or off, and reset.
 */
#include "platform/net/host_bridge.hpp"
#include "platform/net/native/recorded_host_bridge.hpp"

namespace lks::platform {
namespace {

struct BridgeState {
  bool available = true;
  std::vector<RecordedHostBridge::Call> calls;
};

BridgeState& state() {
  static BridgeState bridge;
  return bridge;
}

}  // namespace

bool HostBridge::available() { return state().available; }

void HostBridge::invoke(const std::string& command, const nlohmann::json& args) {
  // A command given while the host is unavailable is dropped and leaves no record.
  if (available()) state().calls.push_back({command, args});
}

const std::vector<RecordedHostBridge::Call>& RecordedHostBridge::calls() { return state().calls; }
void RecordedHostBridge::setAvailable(bool available) { state().available = available; }
void RecordedHostBridge::reset() { state() = BridgeState{}; }

}  // namespace lks::platform
