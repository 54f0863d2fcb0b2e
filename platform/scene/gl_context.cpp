/*
 * Tracks the most recently constructed context as the live one. Destroying an older context leaves
 * the live one in place.
 */
#include "platform/scene/gl_context.hpp"

namespace lks::scene {
namespace {
GlContext* liveContext = nullptr;
}

GlContext::GlContext() { liveContext = this; }
GlContext::~GlContext() {
  if (liveContext == this) liveContext = nullptr;
}
GlContext* GlContext::current() { return liveContext; }

}  // namespace lks::scene
