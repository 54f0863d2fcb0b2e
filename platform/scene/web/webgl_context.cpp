// The page's WebGL 2 context on the game canvas.
#include <emscripten/html5.h>

#include "platform/system/console.hpp"
#include "platform/scene/gl_context.hpp"

namespace lks::scene {
namespace {

// Owns the context handle and destroys the context along with itself; it always reports a screen,
// since it draws to the page's canvas.
class WebGlContext final : public GlContext {
 public:
  explicit WebGlContext(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle) : handle_(handle) {}
  ~WebGlContext() override { emscripten_webgl_destroy_context(handle_); }
  bool hasScreen() const override { return true; }

 private:
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle_;
};

}  // namespace

std::unique_ptr<GlContext> GlContext::create(const std::string& canvasSelector) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  // The screen buffer has no alpha channel, so the canvas shows opaque over the page.
  attributes.alpha = false;
  attributes.antialias = false;
  attributes.premultipliedAlpha = true;
  // Scene views and pixel export read from their own framebuffers, never from the screen's.
  attributes.preserveDrawingBuffer = false;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  const auto handle = emscripten_webgl_create_context(canvasSelector.c_str(), &attributes);
  // A handle of zero or below means creation failed, and the context must also become current
  // before any GL call; either failure logs and gives the caller null.
  if (handle <= 0 || emscripten_webgl_make_context_current(handle) != EMSCRIPTEN_RESULT_SUCCESS) {
    platform::logError("WebGL 2 is not available on " + canvasSelector);
    return nullptr;
  }
  return std::make_unique<WebGlContext>(handle);
}

}  // namespace lks::scene
