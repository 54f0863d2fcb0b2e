#pragma once

#include "platform/scene/ticker.hpp"

namespace lks::scene {

// Drives a ticker from the display's frames until destroyed: the page's requestAnimationFrame. Natively
// there is no display; whoever owns the ticker (a test, a tool) updates it on its own clock.
class AnimationFrames {
 public:
  explicit AnimationFrames(Ticker& ticker);
  AnimationFrames(const AnimationFrames&) = delete;
  AnimationFrames& operator=(const AnimationFrames&) = delete;
  ~AnimationFrames();

 private:
  struct Loop;
  Loop* loop_ = nullptr;  // in the page, owned by the pending frame callback, which frees it once the ticker is gone
};

}  // namespace lks::scene
