/*
 * Registers a requestAnimationFrame loop whose callback updates the ticker each frame; the
 * destructor only clears the pointer, and the next callback frees the loop and returns 0 to end
 * it.
 */
#include "platform/scene/animation_frames.hpp"

#include <emscripten/html5.h>

namespace lks::scene {

struct AnimationFrames::Loop {
  Ticker* ticker;

  static int onFrame(double timeMs, void* data) {
    auto* loop = static_cast<Loop*>(data);
    if (!loop->ticker) {
      delete loop;
      return 0;
    }
    loop->ticker->update(timeMs);
    return 1;
  }
};

AnimationFrames::AnimationFrames(Ticker& ticker) : loop_(new Loop{&ticker}) {
  emscripten_request_animation_frame_loop(&Loop::onFrame, loop_);
}

AnimationFrames::~AnimationFrames() { loop_->ticker = nullptr; }

}  // namespace lks::scene
