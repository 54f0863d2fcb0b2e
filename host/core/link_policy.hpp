#pragma once

#include <string_view>

namespace lks::host {

// How the page asks to go somewhere: a link the player clicked, any other load (the page's own
// address, an inner frame, a WebDriver command), or a new window.
enum class NavigationKind { ClickedLink, Load, NewWindow };

enum class LinkDecision {
  StayInView,     // the web view handles it as usual
  OpenInBrowser,  // the desktop's browser opens it; the view stays on the game
  Ignore,         // nothing opens
};

// Web links the game opens (its site, the community pages) belong in the player's browser, not in
// place of the game. A new window for anything else (file:, data:, another program's scheme) opens
// nowhere: handing it to the desktop would let a page start whatever program claims that scheme.
LinkDecision decideLink(std::string_view uri, NavigationKind kind);

}  // namespace lks::host
