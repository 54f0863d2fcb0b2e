/*
 * Routes each navigation the view asks about through decideLink. Loads the policy keeps stay in
 * the view. Links meant for the browser go to the desktop's URI handler and are cancelled in the
 * view, and the rest are cancelled outright.
 */
#include "host/shell/links.hpp"

#include <cstdio>

#include "host/core/link_policy.hpp"

namespace lks::host {
namespace {

void openInBrowser(Shell& shell, const char* uri) {
  GError* error = nullptr;
  if (!gtk_show_uri_on_window(GTK_WINDOW(shell.window), uri, GDK_CURRENT_TIME, &error)) {
    std::fprintf(stderr, "larkspur-trek: cannot open %s in the browser: %s\n", uri,
                 error ? error->message : "unknown error");
    if (error) g_error_free(error);
  }
}

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer data) {
  // Response decisions carry no navigation action, so they are left to WebKit's default handling.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const char* uri = webkit_uri_request_get_uri(request);
  const bool clicked = webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
  // A new-window request counts as NewWindow whatever its navigation type; otherwise a link click
  // is ClickedLink and anything else, such as a script's load, is Load.
  const NavigationKind kind = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ? NavigationKind::NewWindow
                              : clicked                                             ? NavigationKind::ClickedLink
                                                                                    : NavigationKind::Load;
  switch (decideLink(uri ? uri : "", kind)) {
    case LinkDecision::StayInView:
      return FALSE;
    case LinkDecision::OpenInBrowser:
      openInBrowser(*static_cast<Shell*>(data), uri);
      webkit_policy_decision_ignore(decision);
      return TRUE;
    case LinkDecision::Ignore:
      webkit_policy_decision_ignore(decision);
      return TRUE;
  }
  // Reached only for a value outside the three cases, and then WebKit decides.
  return FALSE;
}

}  // namespace

void openWebLinksInBrowser(Shell& shell) {
  g_signal_connect(shell.view, "decide-policy", G_CALLBACK(onDecidePolicy), &shell);
}

}  // namespace lks::host
