// Headless OpenGL ES through EGL on Mesa's surfaceless platform: no display, no window.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/system/console.hpp"
#include "platform/scene/gl_context.hpp"

namespace lks::scene {
namespace {

// Owns a display and a context made current on this thread; hasScreen false makes the renderer
// draw into an offscreen texture.
class EglContext final : public GlContext {
 public:
  EglContext(EGLDisplay display, EGLContext context) : display_(display), context_(context) {}
  // The context is released from the thread before it is destroyed, then the display is
  // terminated.
  ~EglContext() override {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
  }
  bool hasScreen() const override { return false; }

 private:
  EGLDisplay display_;
  EGLContext context_;
};

}  // namespace

std::unique_ptr<GlContext> GlContext::create(const std::string&) {
  // The platform-display entry point is an extension, so it is looked up at runtime; without it no
  // context is made.
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return nullptr;
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return nullptr;
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  // No config and no surface: the context has no default framebuffer, and drawing goes to
  // framebuffer objects.
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    platform::logError("No OpenGL ES 3 context without a display");
    // On failure everything made so far is released before returning null.
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    eglTerminate(display);
    return nullptr;
  }
  return std::make_unique<EglContext>(display, context);
}

}  // namespace lks::scene
