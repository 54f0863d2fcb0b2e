#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace lks::scene {

// A list of listeners called in the order they connected. A listener may disconnect itself or
// others while the signal is being emitted.
template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  std::size_t connect(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void disconnect(std::size_t id) {
    for (auto& entry : listeners_) {
      if (entry.id == id) entry.listener = nullptr;
    }
  }
  void emit(Args... args) {
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (listeners_[i].listener) {
        auto listener = listeners_[i].listener;  // may be disconnected while running
        listener(args...);
      }
    }
    std::erase_if(listeners_, [](const Entry& e) { return !e.listener; });
  }
  bool empty() const { return listeners_.empty(); }

 private:
  struct Entry {
    std::size_t id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  std::size_t lastId_ = 0;
};

}  // namespace lks::scene
