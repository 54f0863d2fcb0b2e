/*
 * Once the first page load finishes, the load handler disconnects itself and starts a one-shot
 * timeout of quitAfterMs. When it fires, the loop quits at once, or after an asynchronous snapshot
 * of the visible region has been written as a PNG to the screenshot path. Both paths end in
 * gtk_main_quit, and a failed snapshot or write sets exitStatus to 1.
 */
#include "host/shell/quit_timer.hpp"

#include <cstdio>

namespace lks::host {
namespace {

void writeSnapshot(GObject* view, GAsyncResult* result, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  GError* error = nullptr;
  cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(view), result, &error);
  // The loop still quits after a failure, so the run ends with status 1 instead of waiting.
  if (surface == nullptr) {
    std::fprintf(stderr, "larkspur-trek: snapshot failed: %s\n", error ? error->message : "unknown error");
    if (error) g_error_free(error);
    shell.exitStatus = 1;
  } else {
    if (cairo_surface_write_to_png(surface, shell.options.settings.screenshotPath.c_str()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "larkspur-trek: cannot write %s\n", shell.options.settings.screenshotPath.c_str());
      shell.exitStatus = 1;
    }
    cairo_surface_destroy(surface);
  }
  gtk_main_quit();
}

gboolean onQuitTimer(gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  if (shell.options.settings.screenshotPath.empty()) {
    gtk_main_quit();
  } else {
    webkit_web_view_get_snapshot(shell.view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE,
                                 nullptr, writeSnapshot, &shell);
  }
  return G_SOURCE_REMOVE;
}

void startQuitTimerWhenLoaded(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  auto& shell = *static_cast<Shell*>(data);
  // Disconnecting keeps a later load, such as a reload, from starting a second timer.
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(startQuitTimerWhenLoaded), data);
  g_timeout_add(static_cast<guint>(shell.options.settings.quitAfterMs), onQuitTimer, &shell);
}

}  // namespace

void quitAfterLoad(Shell& shell) {
  // Counted from the end of the page's load, so a slow start does not shorten what the page gets.
  g_signal_connect(shell.view, "load-changed", G_CALLBACK(startQuitTimerWhenLoaded), &shell);
}

}  // namespace lks::host
