#pragma once

#include <functional>

namespace lks::platform {

// Natively, openWebSocket is a real WebSocket client limited to loopback addresses, for integration
// tests against the devserver. Its events are delivered only from these calls, on the caller's
// thread, which plays the page's event loop.
class LoopbackNetwork {
 public:
  // Delivers the socket events that are ready, without waiting.
  static void poll();
  // Delivers socket events as they come until `done` holds or `timeoutMs` of real time passed.
  // Returns whether `done` held.
  static bool runUntil(const std::function<bool()>& done, int timeoutMs);
};

}  // namespace lks::platform
