#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <string>
#include <vector>

#include "host/shell/shell.hpp"

namespace lks::host {

inline constexpr const char* kWindowTitle = "Larkspur Trek";

// The page's full screen as the window follows it.
struct FullscreenState {
  bool page = false;             // the page is in full screen or entering it
  bool coveringMonitor = false;  // with no window manager, the window covers its monitor instead
  GdkRectangle before{};         // the window's place before it did
};

// Everything the window's callbacks need; lives on runShell's stack for the whole event loop.
struct Shell {
  const ShellOptions& options;
  std::vector<std::string> remoteOrigins;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  FullscreenState fullscreen{};
  int exitStatus = 0;
};

template <typename T>
struct GObjectDeleter {
  void operator()(T* object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

}  // namespace lks::host
