/*
 * Keeps the page's full-screen state and the window's in step. The view's enter and leave signals
 * record the page's state in shell.fullscreen. Where an X11 window manager does not advertise
 * full-screen support, the window is moved and sized over its monitor by hand and put back
 * afterwards. A full-screen change the page did not ask for is passed to the page by a script that
 * enters or leaves full screen. followPageFullscreen needs both the view and the window to exist.
 */
#include "host/shell/fullscreen.hpp"

#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

namespace lks::host {
namespace {

// Off X11, or on an X11 screen that advertises the hint, the window manager is taken to handle
// full screen.
bool windowManagerDoesFullscreen(GtkWidget* window) {
#ifdef GDK_WINDOWING_X11
  GdkScreen* screen = gtk_widget_get_screen(window);
  if (GDK_IS_X11_SCREEN(screen)) {
    return gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_WM_STATE_FULLSCREEN"));
  }
#endif
  return true;
}

void coverMonitor(Shell& shell) {
  GtkWindow* window = GTK_WINDOW(shell.window);
  auto& state = shell.fullscreen;
  // The old place is saved before the move so uncoverMonitor can restore it, and coveringMonitor
  // marks that it has to.
  gtk_window_get_position(window, &state.before.x, &state.before.y);
  gtk_window_get_size(window, &state.before.width, &state.before.height);
  GdkRectangle monitor{};
  gdk_monitor_get_geometry(
      gdk_display_get_monitor_at_window(gtk_widget_get_display(shell.window), gtk_widget_get_window(shell.window)),
      &monitor);
  state.coveringMonitor = true;
  gtk_window_move(window, monitor.x, monitor.y);
  gtk_window_resize(window, monitor.width, monitor.height);
}

void uncoverMonitor(Shell& shell) {
  auto& state = shell.fullscreen;
  // A window that was never moved by hand is left alone, so an ordinary leave does not resize it
  // to an unset rectangle.
  if (!state.coveringMonitor) return;
  state.coveringMonitor = false;
  gtk_window_move(GTK_WINDOW(shell.window), state.before.x, state.before.y);
  gtk_window_resize(GTK_WINDOW(shell.window), state.before.width, state.before.height);
}

// The web view then makes the window full screen itself.
gboolean onEnterFullscreen(WebKitWebView*, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  shell.fullscreen.page = true;
  if (shell.window != nullptr && !windowManagerDoesFullscreen(shell.window)) coverMonitor(shell);
  return FALSE;
}

gboolean onLeaveFullscreen(WebKitWebView*, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  shell.fullscreen.page = false;
  if (shell.window != nullptr) uncoverMonitor(shell);
  return FALSE;
}

// Scripts run by the host count as the player's gesture, so the page may enter full screen.
constexpr const char* kPageEnters =
    "if (!document.fullscreenElement) document.documentElement.requestFullscreen().catch(() => {});";
constexpr const char* kPageLeaves = "if (document.fullscreenElement) document.exitFullscreen().catch(() => {});";

gboolean onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  if ((event->changed_mask & GDK_WINDOW_STATE_FULLSCREEN) == 0 || shell.view == nullptr) return FALSE;
  const bool windowFullscreen = (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  // When the window already matches the page, as after the page's own request, no script runs, so
  // the change is not echoed back to the page.
  if (windowFullscreen == shell.fullscreen.page) return FALSE;
  webkit_web_view_evaluate_javascript(shell.view, windowFullscreen ? kPageEnters : kPageLeaves, -1, nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
  return FALSE;
}

}  // namespace

void followPageFullscreen(Shell& shell) {
  g_signal_connect(shell.view, "enter-fullscreen", G_CALLBACK(onEnterFullscreen), &shell);
  g_signal_connect(shell.view, "leave-fullscreen", G_CALLBACK(onLeaveFullscreen), &shell);
  g_signal_connect(shell.window, "window-state-event", G_CALLBACK(onWindowState), &shell);
}

}  // namespace lks::host
