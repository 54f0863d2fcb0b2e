// The native document must behave like the page's where the client relies on it: tree moves, text,
// styles and classes, and event order.
#include <gtest/gtest.h>

#include "platform/dom/event.hpp"
#include "platform/dom/native/native_document.hpp"
#include "platform/system/native/console_record.hpp"

namespace lks::dom {
namespace {

class NativeDocumentTest : public ::testing::Test {
 protected:
  // Resets the document and the console record so each test sees no earlier nodes, listeners or
  // log lines.
  void SetUp() override {
    NativeDocument::reset();
    platform::ConsoleRecord::clear();
  }
};

std::vector<std::string> tags(const Node& parent) {
  std::vector<std::string> names;
  for (const auto& child : parent.children()) names.push_back(child.tag());
  return names;
}

TEST_F(NativeDocumentTest, AppendingMovesANodeAndInsertBeforeKeepsOrder) {
  auto a = Node::create("DIV"), b = Node::create("span"), c = Node::create("button");
  a.append(b);
  a.insertBefore(c, b);
  // insertBefore put c ahead of b.
  EXPECT_EQ(tags(a), (std::vector<std::string>{"button", "span"}));
  auto other = Node::create("div");
  other.append(b);  // moves, as in the page
  EXPECT_EQ(tags(a), (std::vector<std::string>{"button"}));
  EXPECT_EQ(b.parent(), other);
  a.prepend(other);
  EXPECT_EQ(tags(a), (std::vector<std::string>{"div", "button"}));
  EXPECT_TRUE(a.contains(b));
  // Appending an ancestor into its own descendant throws logic_error.
  EXPECT_THROW(b.append(a), std::logic_error);
  other.detach();
  EXPECT_FALSE(other.parent());
  EXPECT_EQ(b.parent(), other);  // a detached subtree stays whole
}

TEST_F(NativeDocumentTest, TextStylesClassesAndProperties) {
  auto box = Node::create("div");
  auto label = Node::create("span");
  box.append(label);
  label.setText("bonjour");
  EXPECT_EQ(box.text(), "bonjour");
  box.setText("x");
  // setText replaces every child of the node.
  EXPECT_TRUE(box.children().empty());

  box.setStyle("pointer-events", "none");
  box.setStyle("pointer-events", "auto");
  EXPECT_EQ(box.style("pointer-events"), "auto");
  // An empty value removes the style, which then reads as "".
  box.setStyle("pointer-events", "");
  EXPECT_EQ(box.style("pointer-events"), "");

  box.addClass("I_Conteneur");
  // Adding a class twice and removing one that is absent are both harmless.
  box.addClass("I_Conteneur");
  box.removeClass("absent");
  EXPECT_TRUE(box.hasClass("I_Conteneur"));
  box.removeClass("I_Conteneur");
  EXPECT_FALSE(box.hasClass("I_Conteneur"));

  EXPECT_FALSE(box.attribute("draggable"));
  box.setAttribute("draggable", "false");
  EXPECT_EQ(box.attribute("draggable"), "false");
  box.setNumber("scrollTop", 120);
  EXPECT_EQ(box.getNumber("scrollTop"), 120);
  // A number never set reads 0.
  EXPECT_EQ(box.getNumber("scrollHeight"), 0);
  int widget = 0;
  box.setOwner(&widget);
  EXPECT_EQ(box.owner(), &widget);
}

TEST_F(NativeDocumentTest, EventsCaptureDownThenBubbleUpUntilStopped) {
  auto outer = Node::create("div"), inner = Node::create("button");
  Node::body().append(outer);
  outer.append(inner);
  std::vector<std::string> order;
  auto record = [&](std::string name) { return [&order, name](Event&) { order.push_back(name); }; };
  Node::window().listen("click", record("window-capture"), true);
  Node::document().listen("click", record("document"));
  outer.listen("click", record("outer-capture"), true);
  outer.listen("click", record("outer"));
  inner.listen("click", record("inner"));
  inner.listen("keydown", record("never"));

  EXPECT_TRUE(NativeDocument::click(inner));
  // Capture listeners run first, from the window down to the target's parent, then the target,
  // then bubble listeners up through outer to the document.
  EXPECT_EQ(order, (std::vector<std::string>{"window-capture", "outer-capture", "inner", "outer", "document"}));

  order.clear();
  inner.listen("click", [](Event& e) {
    e.stopPropagation();
    e.preventDefault();
  });
  // click returns false once preventDefault is called, and stopPropagation at the target stops the
  // bubble before outer and document. "inner" is still recorded because it was added before the
  // stopping listener.
  EXPECT_FALSE(NativeDocument::click(inner));
  EXPECT_EQ(order, (std::vector<std::string>{"window-capture", "outer-capture", "inner"}));
}

TEST_F(NativeDocumentTest, ListenersCanBeRemovedEvenWhileRunningAndThrowingOnesAreLogged) {
  auto button = Node::create("button");
  int runs = 0;
  ListenerId self = 0;
  // The lambda captures self by reference, so it reads the id listen returned, even though it is
  // assigned after the lambda is made.
  self = button.listen("click", [&](Event&) {
    ++runs;
    button.unlisten(self);
  });
  button.listen("click", [](Event&) { throw std::runtime_error("broken handler"); });
  NativeDocument::click(button);
  NativeDocument::click(button);
  // The listener removed itself during the first click, so the second click no longer runs it.
  EXPECT_EQ(runs, 1);
  // The throwing listener is logged once per click and does not stop dispatch.
  ASSERT_EQ(platform::ConsoleRecord::lines().size(), 2u);
  EXPECT_EQ(platform::ConsoleRecord::lines()[0].text, "event listener: broken handler");
}

TEST_F(NativeDocumentTest, KeysGoToTheFocusedNodeElseTheBody) {
  auto field = Node::create("input");
  Node::body().append(field);
  std::string seen;
  // A key event goes to the focused node, else to the body, and bubbles up to the body's listener.
  Node::body().listen("keydown", [&](Event& e) { seen += (e.target == field ? "field:" : "body:") + e.key + " "; });
  NativeDocument::key("keydown", "a");
  field.focus();
  NativeDocument::key("keydown", "Enter", "Enter");
  field.blur();
  EXPECT_EQ(seen, "body:a field:Enter ");
  // findAll tests the predicate on nodes under the body; only the one input matches.
  EXPECT_EQ(NativeDocument::findAll(Node::body(), [](const Node& n) { return n.tag() == "input"; }).size(), 1u);
}

}  // namespace
}  // namespace lks::dom
