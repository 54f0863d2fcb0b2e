#include "host/core/link_policy.hpp"

#include <gtest/gtest.h>

namespace lks::host {
namespace {

TEST(LinkPolicy, WebLinksOpenInTheDesktopsBrowserAndTheGameStays) {
  using enum LinkDecision;
  using enum NavigationKind;
  struct Case {
    std::string_view uri;
    NavigationKind kind;
    LinkDecision decision;
  };
  const Case cases[] = {
      {"https://www.example.org/community", NewWindow, OpenInBrowser},
      {"http://127.0.0.1:8080/", NewWindow, OpenInBrowser},
      {"HTTPS://Example.org/", NewWindow, OpenInBrowser},
      {"https://www.example.org/", ClickedLink, OpenInBrowser},
      // The game's own pages and the engine's blank page stay in the window.
      {"lks://localhost/index.html", ClickedLink, StayInView},
      {"about:blank", ClickedLink, StayInView},
      // Loads the player did not click for happen where they are.
      {"https://www.example.org/widget", Load, StayInView},
      {"lks://localhost/index.html", Load, StayInView},
      // A new window for anything but the web opens nowhere.
      {"file:///etc/passwd", NewWindow, Ignore},
      {"javascript:alert(1)", NewWindow, Ignore},
      {"data:text/html,hi", NewWindow, Ignore},
      {"lks://localhost/index.html", NewWindow, Ignore},
      {"ssh://example.org", NewWindow, Ignore},
      {"https:///no-host", NewWindow, Ignore},
      {"https:", NewWindow, Ignore},
      {"", NewWindow, Ignore},
  };
  for (const auto& c : cases) EXPECT_EQ(decideLink(c.uri, c.kind), c.decision) << c.uri;
}

}  // namespace
}  // namespace lks::host
