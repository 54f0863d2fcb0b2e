/*
 * Turns on WebKit automation for the context and, when a driver starts a session, gives the
 * session the window title and a fixed version and answers its request for a view with the shell's
 * existing view.
 */
#include "host/shell/automation.hpp"

namespace lks::host {
namespace {

WebKitWebView* handOverView(WebKitAutomationSession*, gpointer data) { return static_cast<Shell*>(data)->view; }

void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, kWindowTitle);
  webkit_application_info_set_version(info, 1, 2, 1);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(handOverView), data);
}

}  // namespace

void allowAutomation(WebKitWebContext* context, Shell& shell) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  // The shell is handed on to each session's create-web-view handler, so it must outlive the
  // context.
  g_signal_connect(context, "automation-started", G_CALLBACK(onAutomationStarted), &shell);
}

}  // namespace lks::host
