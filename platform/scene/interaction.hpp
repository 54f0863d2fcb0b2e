#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/container.hpp"

namespace lks::scene {

// Turns pointer input on the render surface into the signals of scene nodes: the deepest interactive
// node under the pointer is the target, and the signal also reaches its interactive ancestors.
// The page's HTML layer lies above the surface and takes its own events first; what reaches the
// surface comes here, in surface pixels.
class Interaction {
 public:
  explicit Interaction(Container& stage);

  void pointerMove(Point at);
  void pointerDown(Point at, int button);
  void pointerUp(Point at, int button);
  // The pointer left the surface (or an HTML window now covers it).
  void pointerLeave();

  // The cursor asked for by the nodes under the pointer: "default" when none asks.
  const std::string& cursor() const { return cursor_; }
  Signal<const std::string&> cursorChanged;

 private:
  struct Held {
    Container* node;
    std::weak_ptr<const void> lifetime;
    bool alive() const { return !lifetime.expired() && !node->destroyed(); }
  };
  using Chain = std::vector<Held>;

  Chain chainAt(Point at, Container*& target);
  void setCursor(const std::string& cursor);
  static bool contains(const Chain& chain, const Container* node);
  static void emit(const Chain& chain, Signal<const PointerEvent&> Container::*signal, const PointerEvent& event);

  Container& stage_;
  Chain over_;
  std::array<Chain, 3> pressed_;  // by button: left, middle, right
  std::string cursor_ = "default";
};

}  // namespace lks::scene
