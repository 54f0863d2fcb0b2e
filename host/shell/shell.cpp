#include "host/shell/shell.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host/core/bridge_script.hpp"
#include "host/core/resource_server.hpp"
#include "host/shell/icon.hpp"

namespace lks::host {
namespace {

constexpr const char* kScheme = "lks";
constexpr const char* kWindowTitle = "Larkspur Trek";
constexpr int kInnerWidth = 1280;
constexpr int kInnerHeight = 720;

// Everything the window's callbacks need; lives on runShell's stack for the whole event loop.
struct Shell {
  const ShellOptions& options;
  std::vector<std::string> remoteOrigins;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  int exitStatus = 0;
};

template <typename T>
struct GObjectDeleter {
  void operator()(T* object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

void serveScheme(WebKitURISchemeRequest* request, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  const char* path = webkit_uri_scheme_request_get_path(request);
  try {
    auto served = serveResource(*shell.options.resources, path ? path : "", shell.remoteOrigins);
    const auto size = static_cast<gint64>(served.body.size());
    // The stream keeps the body alive until the engine has read it.
    auto* body = new std::string(std::move(served.body));
    GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(),
                                               [](gpointer p) { delete static_cast<std::string*>(p); }, body);
    GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
    g_bytes_unref(bytes);
    GObjectPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), size));
    webkit_uri_scheme_response_set_content_type(response.get(), served.mimeType.c_str());
    webkit_uri_scheme_response_set_status(response.get(), 200, "OK");
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    if (!served.contentSecurityPolicy.empty()) {
      soup_message_headers_append(headers, "Content-Security-Policy", served.contentSecurityPolicy.c_str());
    }
    soup_message_headers_append(headers, "Content-Type", served.mimeType.c_str());
    soup_message_headers_append(headers, "Cache-Control", "no-store");
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request, response.get());
  } catch (const std::exception& error) {
    GError* gerror = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, error.what());
    webkit_uri_scheme_request_finish_error(request, gerror);
    g_error_free(gerror);
  }
}

// One page call waiting for its answer: a command may answer after the message handler has returned
// (an HTTP response, the keyring), so the reply and the context its value is made in are held till then.
class PendingReply {
 public:
  PendingReply(JSCValue* message, WebKitScriptMessageReply* reply)
      : context_(JSC_CONTEXT(g_object_ref(jsc_value_get_context(message)))),
        reply_(webkit_script_message_reply_ref(reply)) {}
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
  ~PendingReply() { webkit_script_message_reply_unref(reply_); }

  void answer(const CommandOutcome& outcome) {
    if (outcome.error) {
      webkit_script_message_reply_return_error_message(reply_, outcome.error->c_str());
      return;
    }
    // Replacing bad UTF-8 keeps a malformed result from throwing inside the event loop.
    const auto text = outcome.result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    GObjectPtr<JSCValue> value(jsc_value_new_string(context_.get(), text.c_str()));
    webkit_script_message_reply_return_value(reply_, value.get());
  }

 private:
  GObjectPtr<JSCContext> context_;
  WebKitScriptMessageReply* reply_;
};

gboolean onBridgeMessage(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                         gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  auto pending = std::make_shared<PendingReply>(message, reply);
  if (!jsc_value_is_string(message)) {
    pending->answer({nullptr, "malformed command payload: not a text"});
    return TRUE;
  }
  gchar* payload = jsc_value_to_string(message);
  const std::string text = payload ? payload : "";
  g_free(payload);
  shell.options.commands->dispatch(text, CommandCaller{std::string(kMainWindow)},
                                   [pending](const CommandOutcome& outcome) { pending->answer(outcome); });
  return TRUE;
}

void writeSnapshot(GObject* view, GAsyncResult* result, gpointer data) {
  auto& shell = *static_cast<Shell*>(data);
  GError* error = nullptr;
  cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(view), result, &error);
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

gboolean onQuitTimer(gpointer data);

void startQuitTimerWhenLoaded(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  auto& shell = *static_cast<Shell*>(data);
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(startQuitTimerWhenLoaded), data);
  g_timeout_add(static_cast<guint>(shell.options.settings.quitAfterMs), onQuitTimer, &shell);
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

void onWindowDestroyed(GtkWidget*, gpointer data) {
  static_cast<Shell*>(data)->window = nullptr;
  gtk_main_quit();
}

WebKitWebView* handOverView(WebKitAutomationSession*, gpointer data) {
  return static_cast<Shell*>(data)->view;
}

void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, kWindowTitle);
  webkit_application_info_set_version(info, 1, 2, 1);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(handOverView), data);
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
  webkit_web_context_register_uri_scheme(context.get(), kScheme, serveScheme, &shell, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context.get());
  webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);
  if (shell.options.settings.automation) {
    webkit_web_context_set_automation_allowed(context.get(), TRUE);
    g_signal_connect(context.get(), "automation-started", G_CALLBACK(onAutomationStarted), &shell);
  }
  return context;
}

GObjectPtr<WebKitUserContentManager> createContentManager(Shell& shell) {
  GObjectPtr<WebKitUserContentManager> manager(webkit_user_content_manager_new());
  const std::string script = bridgeScript(shell.options.settings, LKS_VERSION);
  WebKitUserScript* bridge = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager.get(), bridge);
  webkit_user_script_unref(bridge);
  const std::string channel(kBridgeChannel);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager.get(), channel.c_str(), nullptr);
  const std::string signal = "script-message-with-reply-received::" + channel;
  g_signal_connect(manager.get(), signal.c_str(), G_CALLBACK(onBridgeMessage), &shell);
  return manager;
}

void setWindowIcon(GtkWindow* window) {
  const auto& pixels = windowIcon();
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
  Shell shell{options, {originOf(options.settings.webHost), originOf(options.settings.imageHost)}};

  auto context = createContext(shell);
  auto contentManager = createContentManager(shell);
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

  const std::string startUri = std::string(kScheme) + "://localhost" + options.settings.startPath;
  webkit_web_view_load_uri(shell.view, startUri.c_str());
  gtk_widget_show_all(shell.window);
  gtk_widget_grab_focus(GTK_WIDGET(shell.view));

  if (options.settings.quitAfterMs >= 0) {
    // Counted from the end of the page's load, so a slow start does not shorten what the page gets.
    g_signal_connect(shell.view, "load-changed", G_CALLBACK(startQuitTimerWhenLoaded), &shell);
  }
  gtk_main();
  if (shell.window != nullptr) {
    g_signal_handlers_disconnect_by_data(shell.window, &shell);
    gtk_widget_destroy(shell.window);
  }
  return shell.exitStatus;
}

}  // namespace lks::host
