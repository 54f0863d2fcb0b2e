#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/val.h>
#endif

namespace lks::dom {

struct Event;
using ListenerId = std::int64_t;
using Listener = std::function<void(Event&)>;

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
};

#ifndef __EMSCRIPTEN__
struct NodeData;  // the in-memory node of the native document
#endif

// A handle on one node of the interface document (an HTML element, or the document or window for
// their listeners). Copies share the node; a default-constructed handle is null. In the page it wraps
// the real element; natively an in-memory node that tests inspect and send events to.
class Node {
 public:
  Node();
  static Node create(std::string_view tag);
  static Node body();
  static Node document();
  static Node window();

  explicit operator bool() const;
  bool operator==(const Node& other) const;
  std::string tag() const;  // lower case: "div", "button", …

  // Tree.
  void append(const Node& child);
  void prepend(const Node& child);
  void insertBefore(const Node& child, const Node& reference);  // a null reference appends
  void detach();
  void removeChildren();
  Node parent() const;
  std::vector<Node> children() const;
  bool contains(const Node& other) const;  // other is this node or inside it

  // Content, inline style (CSS property names as in style sheets: "pointer-events"), classes, attributes.
  void setText(std::string_view text);
  std::string text() const;
  void setStyle(std::string_view property, std::string_view value);  // an empty value removes it
  std::string style(std::string_view property) const;
  void addClass(std::string_view name);
  void removeClass(std::string_view name);
  bool hasClass(std::string_view name) const;
  void setAttribute(std::string_view name, std::string_view value);
  std::optional<std::string> attribute(std::string_view name) const;
  void removeAttribute(std::string_view name);

  // Element properties that are not attributes: form values, scroll positions, sizes laid out.
  void setString(std::string_view property, std::string_view value);  // "value", "src", "innerHTML"…
  std::string getString(std::string_view property) const;
  void setNumber(std::string_view property, double value);  // "scrollTop", "selectedIndex"…
  double getNumber(std::string_view property) const;        // "scrollHeight", "offsetWidth"…
  void setFlag(std::string_view property, bool value);      // "disabled", "checked"…
  bool getFlag(std::string_view property) const;
  Rect boundingRect() const;

  void focus();
  void blur();

  // The widget that owns this node ("iElement"), so code holding only a node can find it.
  void setOwner(void* widget);
  void* owner() const;

  // Listeners; the id removes one. Exceptions thrown by a listener are logged and dropped.
  ListenerId listen(std::string_view type, Listener listener, bool capture = false);
  void unlisten(ListenerId id);
  // Sends the node a bubbling mouse event of this type, as if the pointer had caused it.
  void dispatchMouseEvent(std::string_view type);

#ifdef __EMSCRIPTEN__
  explicit Node(emscripten::val element);
  const emscripten::val& element() const { return element_; }

 private:
  emscripten::val element_;
#else
  explicit Node(std::shared_ptr<NodeData> data);
  const std::shared_ptr<NodeData>& data() const { return data_; }

 private:
  std::shared_ptr<NodeData> data_;
#endif
};

}  // namespace lks::dom
