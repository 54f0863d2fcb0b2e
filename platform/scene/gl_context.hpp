#pragma once

#include <memory>
#include <string>

namespace lks::scene {

// The one GL context of the process (WebGL 2 in the page, OpenGL ES 3 natively). Every renderer and
// every scene view draws with it, so textures are shared and dozens of views cost no extra context.
class GlContext {
 public:
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  virtual ~GlContext();

  // The live context, or null; GL objects outliving their context are then simply forgotten.
  static GlContext* current();

  // Natively: a context without a display (Mesa's surfaceless platform), or null when the machine
  // offers none. In the page: the WebGL 2 context of the canvas named by the CSS selector.
  static std::unique_ptr<GlContext> create(const std::string& canvasSelector = "#canvas");

  // Whether drawing to the default framebuffer shows on screen (false natively: nothing to show).
  virtual bool hasScreen() const = 0;

 protected:
  GlContext();
};

}  // namespace lks::scene
