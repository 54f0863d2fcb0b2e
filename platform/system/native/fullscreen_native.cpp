/*
 * Simulates full screen natively with one function-local Etat. Requests take effect through a
 * zero-delay timer that calls change. change ignores a value equal to the current one and
 * otherwise tells the watcher. NativeFullscreen lets tests refuse requests, play the window
 * manager's changes and reset the state.
 */
#include "platform/system/fullscreen.hpp"
#include "platform/system/native/native_fullscreen.hpp"

#include <utility>

#include "platform/system/clock.hpp"

namespace lks::platform {
namespace {

struct Etat {
  bool on = false;
  bool refuse = false;
  std::function<void(bool)> changed;
};

Etat& etat() {
  static Etat e;
  return e;
}

void change(bool on) {
  if (etat().on == on) return;
  etat().on = on;
  // The watcher is copied before the call, so a watcher that replaces or resets itself does not
  // destroy the function while it runs.
  if (auto changed = etat().changed) changed(on);
}

}  // namespace

bool isFullscreen() { return etat().on; }

// Like the page's, the answer comes on a later turn.
void requestFullscreen(bool on, std::function<void()> refused) {
  // Only entering can be refused; leaving is always granted on the next turn.
  if (on && etat().refuse) {
    if (refused) setTimeout(0, std::move(refused));
    return;
  }
  setTimeout(0, [on] { change(on); });
}

void watchFullscreen(std::function<void(bool on)> changed) { etat().changed = std::move(changed); }

void NativeFullscreen::refuseRequests(bool refuse) { etat().refuse = refuse; }

void NativeFullscreen::changeByWindowManager(bool on) { change(on); }

void NativeFullscreen::reset() { etat() = Etat{}; }

}  // namespace lks::platform
