/*
 * Native Node operations on an in-memory tree of NodeData, plus the NativeDocument test controls
 * over it. One static DocumentState holds the window, document, html and body nodes, the focused
 * node, the listener id counter and the layout callback; NativeDocument::reset swaps in a fresh
 * one. Handles share NodeData through shared pointers while parent links are weak, so the tree is
 * owned downwards. Dispatch builds the path from target to root, adds the window when the root is
 * the document, runs capture from the outside in, the target's own listeners, then bubbling
 * outwards, with stopPropagation checked between nodes.
 */
#include <algorithm>
#include <utility>

#include "platform/dom/native/native_document.hpp"
#include "platform/dom/native/node_data.hpp"
#include "platform/system/guard.hpp"

namespace lks::dom {
namespace {

// The window is never linked into the tree; it only joins event paths. The focused node is held
// weakly, so once nothing else keeps it alive activeElement returns a null handle.
struct DocumentState {
  std::shared_ptr<NodeData> window, document, html, body;
  std::weak_ptr<NodeData> active;
  ListenerId nextListener = 1;
  NativeDocument::Layout layout;
};

std::shared_ptr<NodeData> makeData(std::string_view tag) {
  auto data = std::make_shared<NodeData>();
  data->tag = std::string(tag);
  return data;
}

// Does not unlink the child from any earlier parent; it is used only on freshly made nodes.
void link(const std::shared_ptr<NodeData>& parent, const std::shared_ptr<NodeData>& child) {
  child->parent = parent;
  parent->children.push_back(child);
}

// Builds document, html, body as a chain, with the window left standalone.
DocumentState freshDocument() {
  DocumentState doc;
  doc.window = makeData("#window");
  doc.document = makeData("#document");
  doc.html = makeData("html");
  doc.body = makeData("body");
  link(doc.document, doc.html);
  link(doc.html, doc.body);
  return doc;
}

DocumentState& doc() {
  static DocumentState state = freshDocument();
  return state;
}

// Removes the node from its parent's child list and clears its parent link; a node without a
// parent is left as it was.
void unlinkFromParent(const std::shared_ptr<NodeData>& data) {
  if (auto parent = data->parent.lock()) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), data), siblings.end());
  }
  data->parent.reset();
}

// Walks up from node itself, so a node counts as inside itself.
bool isInside(const std::shared_ptr<NodeData>& node, const std::shared_ptr<NodeData>& ancestor) {
  for (auto at = node; at; at = at->parent.lock()) {
    if (at == ancestor) return true;
  }
  return false;
}

// Falls back to the given value when the key is absent; works with the transparent maps so a view
// serves as key.
template <typename Map, typename Value>
Value lookup(const Map& map, std::string_view key, Value fallback) {
  const auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}

// At the target every listener of the type runs in registration order whatever its capture flag;
// elsewhere only those whose flag matches the phase. stopPropagation does not cut short the rest
// of this node's listeners, and guarded logs and drops a listener's exception so the others still
// run.
void runListeners(const std::shared_ptr<NodeData>& node, Event& event, bool capturePhase, bool atTarget) {
  event.currentTarget = Node(node);
  // A copy: listeners may add or remove listeners while running.
  const auto listeners = node->listeners;
  for (const auto& entry : listeners) {
    if (entry.type != event.type || (!atTarget && entry.capture != capturePhase)) continue;
    platform::guarded("event listener", [&] { entry.listener(event); });
  }
}

}  // namespace

Node::Node() = default;
Node::Node(std::shared_ptr<NodeData> data) : data_(std::move(data)) {}

// Lower-cases the tag so tag() matches the page's localName form: "DIV" becomes "div".
Node Node::create(std::string_view tag) {
  std::string lower(tag);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return Node(makeData(lower));
}
Node Node::body() { return Node(doc().body); }
Node Node::document() { return Node(doc().document); }
Node Node::window() { return Node(doc().window); }

Node::operator bool() const { return data_ != nullptr; }
bool Node::operator==(const Node& other) const { return data_ == other.data_; }
std::string Node::tag() const { return data_->tag; }

void Node::append(const Node& child) { insertBefore(child, Node()); }

void Node::prepend(const Node& child) {
  // Inserting before the current first child; an empty node simply appends.
  insertBefore(child, data_->children.empty() ? Node() : Node(data_->children.front()));
}

// A null child or the node itself is ignored, and putting a node inside its own descendant throws.
// The child is unlinked before the reference is searched, so moving a node within the same parent
// works; a reference that is not among the children ends up appending.
void Node::insertBefore(const Node& child, const Node& reference) {
  if (!child || child == *this) return;
  if (isInside(data_, child.data_)) throw std::logic_error("a node cannot be put inside itself");
  unlinkFromParent(child.data_);
  auto& siblings = data_->children;
  auto at = reference ? std::find(siblings.begin(), siblings.end(), reference.data_) : siblings.end();
  siblings.insert(at, child.data_);
  child.data_->parent = data_;
}

void Node::detach() { unlinkFromParent(data_); }

// Parent links are cleared first so handles on the old children report no parent.
void Node::removeChildren() {
  for (auto& child : data_->children) child->parent.reset();
  data_->children.clear();
}

Node Node::parent() const { return Node(data_->parent.lock()); }

std::vector<Node> Node::children() const {
  std::vector<Node> nodes;
  for (const auto& child : data_->children) nodes.emplace_back(child);
  return nodes;
}

// True when other is this node too, as isInside starts at the node.
bool Node::contains(const Node& other) const { return other && isInside(other.data_, data_); }

// Like textContent, setting text drops every child.
void Node::setText(std::string_view text) {
  removeChildren();
  data_->text = std::string(text);
}

// Own text first, then each child's text depth-first: a div with text "a" and a child span with
// "b" gives "ab".
std::string Node::text() const {
  std::string all = data_->text;
  for (const auto& child : data_->children) all += Node(child).text();
  return all;
}

// An existing property is updated where it stands, keeping the first-set order; an empty value
// removes it, and an absent one is appended.
void Node::setStyle(std::string_view property, std::string_view value) {
  auto& style = data_->style;
  const auto it = std::find_if(style.begin(), style.end(), [&](const auto& p) { return p.first == property; });
  if (value.empty()) {
    if (it != style.end()) style.erase(it);
  } else if (it != style.end()) {
    it->second = std::string(value);
  } else {
    style.emplace_back(std::string(property), std::string(value));
  }
}

std::string Node::style(std::string_view property) const {
  const auto& style = data_->style;
  const auto it = std::find_if(style.begin(), style.end(), [&](const auto& p) { return p.first == property; });
  return it == style.end() ? std::string() : it->second;
}

void Node::addClass(std::string_view name) {
  // A class already present is not added twice, and removeClass drops every copy.
  if (!hasClass(name)) data_->classes.emplace_back(name);
}
void Node::removeClass(std::string_view name) {
  auto& classes = data_->classes;
  classes.erase(std::remove(classes.begin(), classes.end(), name), classes.end());
}
bool Node::hasClass(std::string_view name) const {
  return std::find(data_->classes.begin(), data_->classes.end(), name) != data_->classes.end();
}

void Node::setAttribute(std::string_view name, std::string_view value) {
  data_->attributes.insert_or_assign(std::string(name), std::string(value));
}
std::optional<std::string> Node::attribute(std::string_view name) const {
  const auto it = data_->attributes.find(name);
  if (it == data_->attributes.end()) return std::nullopt;
  return it->second;
}
void Node::removeAttribute(std::string_view name) {
  if (const auto it = data_->attributes.find(name); it != data_->attributes.end()) data_->attributes.erase(it);
}

void Node::setString(std::string_view property, std::string_view value) {
  data_->strings.insert_or_assign(std::string(property), std::string(value));
}
std::string Node::getString(std::string_view property) const { return lookup(data_->strings, property, std::string()); }
void Node::setNumber(std::string_view property, double value) {
  data_->numbers.insert_or_assign(std::string(property), value);
}
// A value set on the node wins, then the layout callback, then 0: after setNumber("offsetHeight",
// 10) the node reads 10 whatever layout would compute.
double Node::getNumber(std::string_view property) const {
  if (const auto it = data_->numbers.find(property); it != data_->numbers.end()) return it->second;
  if (const auto& layout = doc().layout) {
    if (const auto figure = layout(*this, property)) return *figure;
  }
  return 0.0;
}
void Node::setFlag(std::string_view property, bool value) { data_->flags.insert_or_assign(std::string(property), value); }
bool Node::getFlag(std::string_view property) const { return lookup(data_->flags, property, false); }
Rect Node::boundingRect() const { return data_->rect; }

// Only records the focus; no focus or blur event is sent. blur clears it only when this node is
// the focused one.
void Node::focus() { doc().active = data_; }
void Node::blur() {
  if (doc().active.lock() == data_) doc().active.reset();
}

void Node::setOwner(void* widget) { data_->owner = widget; }
void* Node::owner() const { return data_->owner; }

ListenerId Node::listen(std::string_view type, Listener listener, bool capture) {
  // Ids come from the document-wide counter, so they are unique across all nodes until a reset.
  const ListenerId id = doc().nextListener++;
  data_->listeners.push_back({id, std::string(type), std::move(listener), capture});
  return id;
}

// Searches only this node's listeners; an id from another node removes nothing.
void Node::unlisten(ListenerId id) {
  auto& listeners = data_->listeners;
  listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [&](const auto& e) { return e.id == id; }),
                  listeners.end());
}

// Native dispatch always runs capture and bubbling, so no bubbles option is needed here.
void Node::dispatchMouseEvent(std::string_view type) {
  Event event;
  event.type = std::string(type);
  NativeDocument::dispatch(*this, event);
}

void Event::preventDefault() { defaultPrevented_ = true; }
void Event::stopPropagation() { propagationStopped_ = true; }

// Replaces the whole state: focus, layout and the listener counter start over, and nodes made
// before are no longer reachable from body.
void NativeDocument::reset() { doc() = freshDocument(); }

// The event is taken by value, so the caller's copy keeps its flags.
bool NativeDocument::dispatch(const Node& target, Event event) {
  event.target = target;
  std::vector<std::shared_ptr<NodeData>> path;  // target first, then its ancestors
  for (auto at = target.data(); at; at = at->parent.lock()) path.push_back(at);
  // A detached target's path ends at its own root without the window.
  if (path.back() == doc().document) path.push_back(doc().window);

  // Stops one short of the target. For a button in body the order is window, document, html, body
  // in capture, the button, then body, html, document, window in bubbling.
  for (auto it = path.rbegin(); it + 1 != path.rend() && !event.propagationStopped(); ++it) {
    runListeners(*it, event, true, false);
  }
  if (!event.propagationStopped()) runListeners(path.front(), event, false, true);
  for (auto it = path.begin() + 1; it != path.end() && !event.propagationStopped(); ++it) {
    runListeners(*it, event, false, false);
  }
  return !event.defaultPrevented();
}

bool NativeDocument::click(const Node& target, int button) {
  Event event;
  event.type = "click";
  event.button = button;
  return dispatch(target, event);
}

// Keys go to the focused node, or to body when nothing is focused, like a page's keyboard events.
bool NativeDocument::key(std::string_view type, std::string_view key, std::string_view code) {
  Event event;
  event.type = std::string(type);
  event.key = std::string(key);
  event.code = std::string(code);
  const Node active = activeElement();
  return dispatch(active ? active : Node::body(), event);
}

Node NativeDocument::activeElement() { return Node(doc().active.lock()); }

void NativeDocument::setRect(const Node& node, Rect rect) { node.data()->rect = rect; }

void NativeDocument::setLayout(Layout layout) { doc().layout = std::move(layout); }

// Pre-order recursion, so the root comes first and each node precedes its descendants.
std::vector<Node> NativeDocument::findAll(const Node& root, const std::function<bool(const Node&)>& match) {
  std::vector<Node> found;
  if (match(root)) found.push_back(root);
  for (const auto& child : root.children()) {
    auto below = findAll(child, match);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

std::vector<Node> NativeDocument::findByClass(const Node& root, std::string_view className) {
  return findAll(root, [&](const Node& node) { return node.hasClass(className); });
}

}  // namespace lks::dom
