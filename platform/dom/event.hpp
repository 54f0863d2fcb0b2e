#pragma once

#include <string>

#include "platform/dom/node.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/val.h>
#endif

namespace lks::dom {

// A document event as the client reads it: pointer, wheel and key fields copied from the page's event.
struct Event {
  std::string type;
  Node target;
  Node currentTarget;
  double clientX = 0, clientY = 0;
  int button = 0;     // 0 left, 1 middle, 2 right
  double deltaY = 0;  // wheel
  std::string key, code;
  bool shiftKey = false, ctrlKey = false, altKey = false, metaKey = false, repeat = false;

  void preventDefault();
  void stopPropagation();
  bool defaultPrevented() const { return defaultPrevented_; }
  bool propagationStopped() const { return propagationStopped_; }

#ifdef __EMSCRIPTEN__
  emscripten::val raw = emscripten::val::undefined();  // the page's event, for anything not copied
#endif

 private:
  bool defaultPrevented_ = false;
  bool propagationStopped_ = false;
};

}  // namespace lks::dom
