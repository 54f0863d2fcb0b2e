/*
 * Records every log line in memory for tests to read through ConsoleRecord, and copies it to
 * standard error only while echo is set.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/system/console.hpp"
#include "platform/system/native/console_record.hpp"

namespace lks::platform {
namespace {
std::vector<ConsoleLine>& lines() {
  static std::vector<ConsoleLine> recorded;
  return recorded;
}
void write(bool error, std::string_view text) {
  lines().push_back({error, std::string(text)});
  // Only the standard error copy of an error line gets the "error: " prefix; the recorded text has
  // none.
  if (ConsoleRecord::echo) std::fprintf(stderr, "%s%.*s\n", error ? "error: " : "", int(text.size()), text.data());
}
}  // namespace

bool ConsoleRecord::echo = false;

void logInfo(std::string_view text) { write(false, text); }
void logError(std::string_view text) { write(true, text); }

const std::vector<ConsoleLine>& ConsoleRecord::lines() { return platform::lines(); }
void ConsoleRecord::clear() { platform::lines().clear(); }

}  // namespace lks::platform
