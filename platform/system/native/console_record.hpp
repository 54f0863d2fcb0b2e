#pragma once

#include <string>
#include <vector>

namespace lks::platform {

struct ConsoleLine {
  bool error;
  std::string text;
};

// Natively the console is recorded so tests can check what was reported.
struct ConsoleRecord {
  static const std::vector<ConsoleLine>& lines();
  static void clear();
  static bool echo;  // also print to standard error (tools set this)
};

}  // namespace lks::platform
