#pragma once

#include "platform/scene/ticker.hpp"

namespace lks::scene {

// Drives a ticker from the page's requestAnimationFrame until destroyed.
class AnimationFrames {
 public:
  explicit AnimationFrames(Ticker& ticker);
  AnimationFrames(const AnimationFrames&) = delete;
  AnimationFrames& operator=(const AnimationFrames&) = delete;
  ~AnimationFrames();

 private:
  struct Loop {
    Ticker* ticker;
  };
  static int onFrame(double timeMs, void* loop);

  Loop* loop_;  // owned by the pending frame callback, which frees it once the ticker is gone
};

}  // namespace lks::scene
