// Document nodes in the page, through embind.
#include <emscripten/val.h>

#include <memory>
#include <unordered_map>

#include "platform/dom/event.hpp"
#include "platform/dom/node.hpp"
#include "platform/system/web/js_callback.hpp"

using emscripten::val;

namespace lks::dom {
namespace {

// Keeps the target, type, capture flag and callback so removeEventListener can be handed the same
// function and flag that addEventListener got.
struct PageListener {
  val target;
  std::string type;
  bool capture;
  std::unique_ptr<platform::web::JsCallback> callback;
};

// Every page listener, keyed by the id listen returned.
std::unordered_map<ListenerId, PageListener>& listeners() {
  static std::unordered_map<ListenerId, PageListener> active;
  return active;
}

val pageDocument() { return val::global("document"); }

// Anything not a string reads as empty, not a number as 0, and only a true value as true.
std::string textOf(const val& value) { return value.isString() ? value.as<std::string>() : std::string(); }
double numberOf(const val& value) { return value.isNumber() ? value.as<double>() : 0.0; }
bool flagOf(const val& value) { return value.isTrue(); }

// Fields the page's event lacks, such as key on a mouse event, become empty, 0 or false; raw is
// kept so preventDefault and stopPropagation reach the page.
Event fromPage(const val& raw) {
  Event event;
  event.raw = raw;
  event.type = textOf(raw["type"]);
  event.target = Node(raw["target"]);
  event.currentTarget = Node(raw["currentTarget"]);
  event.clientX = numberOf(raw["clientX"]);
  event.clientY = numberOf(raw["clientY"]);
  event.button = static_cast<int>(numberOf(raw["button"]));
  event.deltaY = numberOf(raw["deltaY"]);
  event.key = textOf(raw["key"]);
  event.code = textOf(raw["code"]);
  event.shiftKey = flagOf(raw["shiftKey"]);
  event.ctrlKey = flagOf(raw["ctrlKey"]);
  event.altKey = flagOf(raw["altKey"]);
  event.metaKey = flagOf(raw["metaKey"]);
  event.repeat = flagOf(raw["repeat"]);
  return event;
}

}  // namespace

// A null element makes the default handle false under operator bool.
Node::Node() : element_(val::null()) {}
Node::Node(val element) : element_(std::move(element)) {}

Node Node::create(std::string_view tag) { return Node(pageDocument().call<val>("createElement", std::string(tag))); }
Node Node::body() { return Node(pageDocument()["body"]); }
Node Node::document() { return Node(pageDocument()); }
Node Node::window() { return Node(val::global("window")); }

// Null and undefined both mean no node: a detached element's parentElement is null.
Node::operator bool() const { return !element_.isNull() && !element_.isUndefined(); }
// Identity comparison, so two handles are equal only when they wrap the same page object.
bool Node::operator==(const Node& other) const { return element_.strictlyEquals(other.element_); }
// localName is lower case for HTML elements; the document and window have none and give an empty
// string.
std::string Node::tag() const {
  const auto name = textOf(element_["localName"]);
  return name;
}

void Node::append(const Node& child) { element_.call<void>("appendChild", child.element_); }
void Node::prepend(const Node& child) { element_.call<void>("prepend", child.element_); }
// A null reference makes the page's insertBefore append.
void Node::insertBefore(const Node& child, const Node& reference) {
  element_.call<void>("insertBefore", child.element_, reference.element_);
}
void Node::detach() { element_.call<void>("remove"); }
// Called with no arguments, replaceChildren empties the element.
void Node::removeChildren() { element_.call<void>("replaceChildren"); }
// parentElement skips non-element parents, so the html element reports no parent.
Node Node::parent() const { return Node(element_["parentElement"]); }

// Element children only; text nodes are not included.
std::vector<Node> Node::children() const {
  std::vector<Node> nodes;
  const val list = element_["children"];
  const int count = list["length"].as<int>();
  for (int i = 0; i < count; ++i) nodes.emplace_back(list[i]);
  return nodes;
}

bool Node::contains(const Node& other) const { return element_.call<bool>("contains", other.element_); }

void Node::setText(std::string_view text) { element_.set("textContent", std::string(text)); }
std::string Node::text() const { return textOf(element_["textContent"]); }

void Node::setStyle(std::string_view property, std::string_view value) {
  if (value.empty()) {
    element_["style"].call<void>("removeProperty", std::string(property));
  } else {
    element_["style"].call<void>("setProperty", std::string(property), std::string(value));
  }
}
std::string Node::style(std::string_view property) const {
  return textOf(element_["style"].call<val>("getPropertyValue", std::string(property)));
}

void Node::addClass(std::string_view name) { element_["classList"].call<void>("add", std::string(name)); }
void Node::removeClass(std::string_view name) { element_["classList"].call<void>("remove", std::string(name)); }
bool Node::hasClass(std::string_view name) const {
  return element_["classList"].call<bool>("contains", std::string(name));
}

void Node::setAttribute(std::string_view name, std::string_view value) {
  element_.call<void>("setAttribute", std::string(name), std::string(value));
}
std::optional<std::string> Node::attribute(std::string_view name) const {
  const val value = element_.call<val>("getAttribute", std::string(name));
  if (value.isNull()) return std::nullopt;
  return value.as<std::string>();
}
void Node::removeAttribute(std::string_view name) { element_.call<void>("removeAttribute", std::string(name)); }

// Sets the JavaScript property itself, not the attribute, so "value" changes what a form field
// shows.
void Node::setString(std::string_view property, std::string_view value) {
  element_.set(std::string(property), std::string(value));
}
std::string Node::getString(std::string_view property) const { return textOf(element_[std::string(property)]); }
void Node::setNumber(std::string_view property, double value) { element_.set(std::string(property), value); }
double Node::getNumber(std::string_view property) const { return numberOf(element_[std::string(property)]); }
void Node::setFlag(std::string_view property, bool value) { element_.set(std::string(property), value); }
bool Node::getFlag(std::string_view property) const { return flagOf(element_[std::string(property)]); }

// The page's box in viewport coordinates; missing fields read as 0.
Rect Node::boundingRect() const {
  const val rect = element_.call<val>("getBoundingClientRect");
  return {numberOf(rect["x"]), numberOf(rect["y"]), numberOf(rect["width"]), numberOf(rect["height"])};
}

void Node::focus() { element_.call<void>("focus"); }

void Node::dispatchMouseEvent(std::string_view type) {
  val options = val::object();
  options.set("bubbles", true);
  // bubbles is set so ancestors' listeners see the event; dispatchEvent's result is ignored.
  element_.call<bool>("dispatchEvent", val::global("MouseEvent").new_(std::string(type), options));
}
void Node::blur() { element_.call<void>("blur"); }

// The widget's address rides on the element as a number, as the page holds nothing else of ours.
void Node::setOwner(void* widget) {
  // The address is stored as a double, which holds any integer up to 2^53 exactly, so owner gets
  // the same pointer back.
  element_.set("iElement", static_cast<double>(reinterpret_cast<std::uintptr_t>(widget)));
}
void* Node::owner() const {
  const val value = element_["iElement"];
  // A node never given an owner has no number there and yields nullptr.
  return value.isNumber() ? reinterpret_cast<void*>(static_cast<std::uintptr_t>(value.as<double>())) : nullptr;
}

// Ids come from this function's own counter. Each call of the page's function builds a fresh Event
// from the page's one, so a listener's preventDefault reaches the page through raw.
ListenerId Node::listen(std::string_view type, Listener listener, bool capture) {
  static ListenerId nextId = 1;
  const ListenerId id = nextId++;
  auto callback = std::make_unique<platform::web::JsCallback>([listener = std::move(listener)](val raw) {
    Event event = fromPage(raw);
    listener(event);
  });
  element_.call<void>("addEventListener", std::string(type), callback->function(), capture);
  listeners().emplace(id, PageListener{element_, std::string(type), capture, std::move(callback)});
  return id;
}

// An unknown id is ignored. Erasing the entry after removal destroys the callback only once the
// page no longer holds it as a listener.
void Node::unlisten(ListenerId id) {
  const auto it = listeners().find(id);
  if (it == listeners().end()) return;
  auto& entry = it->second;
  entry.target.call<void>("removeEventListener", entry.type, entry.callback->function(), entry.capture);
  listeners().erase(it);
}

void Event::preventDefault() {
  defaultPrevented_ = true;
  // Only events read from the page carry raw; others just set the flag.
  if (!raw.isUndefined()) raw.call<void>("preventDefault");
}
void Event::stopPropagation() {
  propagationStopped_ = true;
  if (!raw.isUndefined()) raw.call<void>("stopPropagation");
}

}  // namespace lks::dom
