/*
 * Natively there is no frame loop: the constructor ignores its ticker and Loop stays empty.
 */
#include "platform/scene/animation_frames.hpp"

namespace lks::scene {

struct AnimationFrames::Loop {};

AnimationFrames::AnimationFrames(Ticker&) {}

AnimationFrames::~AnimationFrames() = default;

}  // namespace lks::scene
