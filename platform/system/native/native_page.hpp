#pragma once

#include <string>
#include <vector>

#include "platform/system/page.hpp"

namespace lks::platform {

// The native stand-in for the page address and window size.
struct NativePage {
  static void setQuery(std::string query);  // "login=0&debug=1", without "?"
  static void setWindowSize(WindowSize size);
  static const std::vector<std::string>& timelineMarks();  // in the order they were made
  static int reloads();  // how many times the page was asked to load again
  static void reset();
};

}  // namespace lks::platform
