/*
 * Builds and runs the game window. runShell makes a web context whose stored data lives in
 * per-user folders named by the app id, a content manager carrying the bridge, and a web view with
 * autoplay allowed and WebGL on. It then wires link handling, the window, full-screen following
 * and an optional quit timer, loads the start page and runs gtk_main. Every callback gets the
 * Shell on runShell's stack, so a window still open after the loop has its handlers disconnected
 * and is destroyed before that Shell goes away.
 */
#include "host/shell/shell.hpp"

#include <cstdio>
#include <string>

#include "host/shell/automation.hpp"
#include "host/shell/bridge.hpp"
#include "host/shell/fullscreen.hpp"
#include "host/shell/icon.hpp"
#include "host/shell/links.hpp"
#include "host/shell/quit_timer.hpp"
#include "host/shell/scheme.hpp"
#include "host/shell/shell_state.hpp"

namespace lks::host {
namespace {

// The window's default size; the view fills the window.
constexpr int kInnerWidth = 1280;
constexpr int kInnerHeight = 720;

void onWindowDestroyed(GtkWidget*, gpointer data) {
  // Clearing the pointer tells runShell and the full-screen handlers the window is gone, so
  // neither touches a destroyed widget.
  static_cast<Shell*>(data)->window = nullptr;
  gtk_main_quit();
}

// The page's local storage lives under the per-user folders named by the application identifier.
GObjectPtr<WebKitWebContext> createContext(Shell& shell) {
  const auto& appId = shell.options.settings.appId;
  gchar* dataDir = g_build_filename(g_get_user_data_dir(), appId.c_str(), nullptr);
  gchar* cacheDir = g_build_filename(g_get_user_cache_dir(), appId.c_str(), nullptr);
  GObjectPtr<WebKitWebsiteDataManager> dataManager(webkit_website_data_manager_new(
      "base-data-directory", dataDir, "base-cache-directory", cacheDir, nullptr));
  g_free(dataDir);
  g_free(cacheDir);

  GObjectPtr<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(dataManager.get()));
  registerPackagedScheme(context.get(), shell);
  if (shell.options.settings.automation) allowAutomation(context.get(), shell);
  return context;
}

void setWindowIcon(GtkWindow* window) {
  const auto& pixels = windowIcon();
  // The pixbuf borrows the icon bytes with no free function, which works because windowIcon's
  // array is static and lives for the whole program.
  GdkPixbuf* icon = gdk_pixbuf_new_from_data(pixels.data(), GDK_COLORSPACE_RGB, TRUE, 8, kIconSize, kIconSize,
                                             kIconSize * 4, nullptr, nullptr);
  gtk_window_set_icon(window, icon);
  g_object_unref(icon);
}

}  // namespace

int runShell(const ShellOptions& options) {
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "larkspur-trek: cannot open a window: no display is available (is DISPLAY set?)\n");
    return 1;
  }
  // Shell keeps a reference to options, which is runShell's argument and so outlives it.
  Shell shell{options, {originOf(options.settings.webHost), originOf(options.settings.imageHost)}};

  auto context = createContext(shell);
  auto contentManager = createBridge(shell);
  // The intro music starts on a timer, without a user gesture.
  WebKitWebsitePolicies* policies =
      webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);
  WebKitSettings* settings = webkit_settings_new_with_settings(
      "enable-webgl", TRUE, "enable-developer-extras", FALSE, "enable-back-forward-navigation-gestures", FALSE,
      "javascript-can-open-windows-automatically", FALSE, nullptr);
  shell.view = WEBKIT_WEB_VIEW(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(), "user-content-manager", contentManager.get(),
      "website-policies", policies, "settings", settings, "is-controlled-by-automation",
      options.settings.automation ? TRUE : FALSE, nullptr));
  g_object_unref(policies);
  g_object_unref(settings);
  openWebLinksInBrowser(shell);

  shell.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(shell.window);
  gtk_widget_set_name(shell.window, std::string(kMainWindow).c_str());
  gtk_window_set_title(window, kWindowTitle);
  gtk_window_set_default_size(window, kInnerWidth, kInnerHeight);
  gtk_window_set_resizable(window, TRUE);
  gtk_window_set_decorated(window, TRUE);
  setWindowIcon(window);
  g_signal_connect(shell.window, "destroy", G_CALLBACK(onWindowDestroyed), &shell);
  gtk_container_add(GTK_CONTAINER(shell.window), GTK_WIDGET(shell.view));
  followPageFullscreen(shell);

  webkit_web_view_load_uri(shell.view, packagedUri(options.settings.startPath).c_str());
  gtk_widget_show_all(shell.window);
  gtk_widget_grab_focus(GTK_WIDGET(shell.view));

  // A negative quitAfterMs means no timer; zero still waits for the load to finish.
  if (options.settings.quitAfterMs >= 0) quitAfterLoad(shell);
  gtk_main();
  // After a timed quit the window still exists; disconnecting first keeps its destroy handler from
  // calling gtk_main_quit again or touching shell once runShell returns.
  if (shell.window != nullptr) {
    g_signal_handlers_disconnect_by_data(shell.window, &shell);
    gtk_widget_destroy(shell.window);
  }
  return shell.exitStatus;
}

}  // namespace lks::host
