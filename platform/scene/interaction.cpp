/*
 * Turns pointer input into signals on interactive nodes. A hit test gives the target, and the
 * target's interactive ancestors, innermost first, form the chain that receives each event.
 * `over_` keeps the chain under the pointer for over and out events. `pressed_` keeps one chain
 * per button slot so that a release clicks only nodes present in both chains. Each entry stores a
 * lifetime, so nodes destroyed by a handler receive no further calls.
 */
#include "platform/scene/interaction.hpp"

#include <algorithm>

namespace lks::scene {
namespace {

// Buttons outside 0–2 share the nearest slot. For example, button 4 uses slot 2.
std::size_t buttonSlot(int button) { return static_cast<std::size_t>(std::clamp(button, 0, 2)); }

}  // namespace

Interaction::Interaction(Container& stage) : stage_(stage) {}

Interaction::Chain Interaction::chainAt(Point at, Container*& target) {
  target = stage_.hitTest(at).target;
  Chain chain;
  for (Container* node = target; node; node = node->parent()) {
    // The walk continues through non-interactive nodes and only leaves them out of the chain.
    if (node->interactive) chain.push_back({node, node->lifetime()});
  }
  return chain;
}

bool Interaction::contains(const Chain& chain, const Container* node) {
  return std::any_of(chain.begin(), chain.end(), [node](const Held& h) { return h.node == node; });
}

void Interaction::emit(const Chain& chain, Signal<const PointerEvent&> Container::*signal, const PointerEvent& event) {
  for (const Held& held : chain) {
    // A handler may destroy nodes further up the chain.
    if (held.alive()) (held.node->*signal).emit(event);
  }
}

void Interaction::setCursor(const std::string& cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  cursorChanged.emit(cursor_);
}

void Interaction::pointerMove(Point at) {
  Container* target = nullptr;
  Chain now = chainAt(at, target);
  const PointerEvent event{at, 0, target};
  Chain left;
  for (const Held& held : over_) {
    if (!contains(now, held.node)) left.push_back(held);
  }
  Chain entered;
  for (const Held& held : now) {
    if (!contains(over_, held.node)) entered.push_back(held);
  }
  // `over_` is updated before any handler runs, and out events are emitted before over events.
  over_ = now;
  emit(left, &Container::pointerOut, event);
  emit(entered, &Container::pointerOver, event);
  emit(now, &Container::pointerMove, event);
  // Nodes being pressed follow the pointer even when it has left them (dragging).
  for (const Chain& pressed : pressed_) {
    for (const Held& held : pressed) {
      if (held.alive() && !contains(now, held.node)) held.node->pointerMove.emit(event);
    }
  }
  // The innermost live node with a non-empty cursor decides the cursor; otherwise "default" is
  // used.
  std::string cursor = "default";
  for (const Held& held : now) {
    if (held.alive() && !held.node->cursor.empty()) {
      cursor = held.node->cursor;
      break;
    }
  }
  setCursor(cursor);
}

void Interaction::pointerDown(Point at, int button) {
  // Moving first brings over/out state and the cursor up to date before the press is delivered.
  pointerMove(at);
  Container* target = nullptr;
  Chain chain = chainAt(at, target);
  const PointerEvent event{at, button, target};
  // Replaces any earlier press chain for the same slot.
  pressed_[buttonSlot(button)] = chain;
  emit(chain, button == 2 ? &Container::rightDown : &Container::pointerDown, event);
}

void Interaction::pointerUp(Point at, int button) {
  pointerMove(at);
  Container* target = nullptr;
  Chain chain = chainAt(at, target);
  const PointerEvent event{at, button, target};
  Chain pressed = std::move(pressed_[buttonSlot(button)]);
  // A moved-from vector has an unspecified state, so it is cleared explicitly and the slot is
  // empty while the handlers run.
  pressed_[buttonSlot(button)].clear();
  emit(chain, button == 2 ? &Container::rightUp : &Container::pointerUp, event);
  // A click needs the press and the release on the same node.
  Chain clicked;
  for (const Held& held : chain) {
    // Clicked nodes keep the release chain's order.
    if (contains(pressed, held.node)) clicked.push_back(held);
  }
  emit(clicked, button == 2 ? &Container::rightClick : &Container::click, event);
}

void Interaction::pointerLeave() {
  const PointerEvent event{};
  Chain left = std::move(over_);
  // Every node under the pointer gets an out event carrying a default event.
  over_.clear();
  emit(left, &Container::pointerOut, event);
  setCursor("default");
}

}  // namespace lks::scene
