/*
 * In-memory record behind one native node. Children are owned through shared pointers and parents
 * held weakly, so a tree is kept alive from the top and a detached subtree lives on while some
 * handle refers to it. The maps use a transparent comparator so a string_view key finds an entry
 * without building a string.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/dom/event.hpp"
#include "platform/dom/node.hpp"

namespace lks::dom {

// One node of the native in-memory document.
struct NodeData {
  // What listen stores; the id is what unlisten matches on, and the capture flag picks the phase
  // in which it runs.
  struct ListenerEntry {
    ListenerId id;
    std::string type;
    Listener listener;
    bool capture;
  };

  std::string tag;
  std::weak_ptr<NodeData> parent;
  std::vector<std::shared_ptr<NodeData>> children;
  std::string text;
  std::vector<std::pair<std::string, std::string>> style;  // in the order first set
  std::vector<std::string> classes;
  std::map<std::string, std::string, std::less<>> attributes;
  std::map<std::string, std::string, std::less<>> strings;
  std::map<std::string, double, std::less<>> numbers;
  std::map<std::string, bool, std::less<>> flags;
  Rect rect;
  // The address given to setOwner, never dereferenced here.
  void* owner = nullptr;
  std::vector<ListenerEntry> listeners;
};

}  // namespace lks::dom
