#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace lks::scene {

// Calls its listeners once a frame, higher priorities first, then in the order they were added. The
// page drives it from requestAnimationFrame, native code from the virtual clock: the time is given.
class Ticker {
 public:
  enum Priority : int { kUtility = -50, kLow = -25, kNormal = 0, kHigh = 25, kInteraction = 50 };
  // `deltaFrames`: frames of 60 Hz since the previous update, capped at `maxDeltaFrames`.
  using Listener = std::function<void(double deltaFrames)>;

  std::size_t add(Listener listener, int priority = kNormal);
  // Safe from inside a listener; a removed listener is not called again, even in this update.
  void remove(std::size_t id);

  // Runs one frame at wall-clock time `nowMs`.
  void update(double nowMs);

  double deltaFrames() const { return deltaFrames_; }
  double lastTime() const { return lastTime_.value_or(0); }
  std::size_t size() const;
  double maxDeltaFrames = 10;

 private:
  struct Entry {
    std::size_t id;
    int priority;
    Listener listener;
    bool removed = false;
  };
  void insert(Entry entry);

  std::vector<Entry> entries_;  // sorted by priority, highest first, stable
  std::vector<Entry> added_;    // added during an update, inserted after it
  bool updating_ = false;
  std::size_t lastId_ = 0;
  std::optional<double> lastTime_;
  double deltaFrames_ = 1;
};

}  // namespace lks::scene
