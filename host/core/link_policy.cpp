/*
 * Chooses where a navigation goes: web links the player clicks or that ask for a new window go to
 * the desktop browser, other new windows open nowhere, and everything else stays in the view.
 */
#include "host/core/link_policy.hpp"

#include <algorithm>
#include <cctype>

namespace lks::host {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char wanted, char c) { return std::tolower(static_cast<unsigned char>(c)) == wanted; });
}

// An absolute web address with a host: "http://x…" or "https://x…".
bool isWebLink(std::string_view uri) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (startsWithNoCase(uri, scheme)) {
      const auto rest = uri.substr(scheme.size());
      return !rest.empty() && rest.front() != '/';
    }
  }
  return false;
}

}  // namespace

LinkDecision decideLink(std::string_view uri, NavigationKind kind) {
  if (isWebLink(uri) && kind != NavigationKind::Load) return LinkDecision::OpenInBrowser;
  return kind == NavigationKind::NewWindow ? LinkDecision::Ignore : LinkDecision::StayInView;
}

}  // namespace lks::host
