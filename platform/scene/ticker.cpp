#include "platform/scene/ticker.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/system/console.hpp"

namespace lks::scene {
namespace {
constexpr double kFrameMs = 1000.0 / 60.0;
}

std::size_t Ticker::add(Listener listener, int priority) {
  Entry entry{++lastId_, priority, std::move(listener)};
  if (updating_) {
    added_.push_back(std::move(entry));
  } else {
    insert(std::move(entry));
  }
  return lastId_;
}

void Ticker::insert(Entry entry) {
  const int priority = entry.priority;
  const auto at = std::find_if(entries_.begin(), entries_.end(), [priority](const Entry& e) { return e.priority < priority; });
  entries_.insert(at, std::move(entry));
}

void Ticker::remove(std::size_t id) {
  for (auto* list : {&entries_, &added_}) {
    for (auto& entry : *list) {
      if (entry.id == id) entry.removed = true;
    }
  }
}

std::size_t Ticker::size() const {
  const auto live = [](const Entry& e) { return !e.removed; };
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), live) +
                                  std::count_if(added_.begin(), added_.end(), live));
}

void Ticker::update(double nowMs) {
  deltaFrames_ = lastTime_ ? std::clamp((nowMs - *lastTime_) / kFrameMs, 0.0, maxDeltaFrames) : 1.0;
  lastTime_ = nowMs;
  // Listeners added while running wait for the next frame and removal only marks, so the list and
  // the running listener stay in place.
  updating_ = true;
  for (auto& entry : entries_) {
    if (entry.removed) continue;
    // One failing step must not stop the frame loop (nor escape into the page's event loop).
    try {
      entry.listener(deltaFrames_);
    } catch (const std::exception& error) {
      platform::logError(std::string("Frame step failed: ") + error.what());
    }
  }
  updating_ = false;
  std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  for (auto& entry : added_) {
    if (!entry.removed) insert(std::move(entry));
  }
  added_.clear();
}

}  // namespace lks::scene
