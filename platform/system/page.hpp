#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lks::platform {

// A switch of the page address's query ("?login=0&debug=1"), when present.
std::optional<std::string> pageQuery(std::string_view name);

// Loads the page again from its address: the client starts afresh.
void reloadPage();

// Marks a named moment in the page's performance timeline, where measurements read it.
void markTimeline(std::string_view name);

struct WindowSize {
  int width = 0;
  int height = 0;
};

// The window's inner size in CSS pixels, falling back to the document's and the body's client size,
// then to 1600 × 900.
WindowSize windowInnerSize();

}  // namespace lks::platform
