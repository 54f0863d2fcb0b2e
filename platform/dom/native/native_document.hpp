#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/dom/event.hpp"
#include "platform/dom/node.hpp"

namespace lks::dom {

// Test control of the native document: a fresh document, events sent as the page would send them
// (capture from the window down, the target, then bubbling back up), the focused node, and layout
// figures that a real page would compute.
class NativeDocument {
 public:
  static void reset();
  // Returns false when a listener prevented the default action.
  static bool dispatch(const Node& target, Event event);
  static bool click(const Node& target, int button = 0);
  static bool key(std::string_view type, std::string_view key, std::string_view code = {});
  static Node activeElement();
  static void setRect(const Node& node, Rect rect);
  // Computes the figures a page lays out ("offsetHeight"…) that no test has set on a node; none
  // leaves them at 0. A fresh document forgets it.
  using Layout = std::function<std::optional<double>(const Node& node, std::string_view property)>;
  static void setLayout(Layout layout);
  // Every node under `root` (root included) that satisfies `match`, in document order.
  static std::vector<Node> findAll(const Node& root, const std::function<bool(const Node&)>& match);
  static std::vector<Node> findByClass(const Node& root, std::string_view className);
};

}  // namespace lks::dom
